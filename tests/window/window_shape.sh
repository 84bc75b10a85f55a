#!/usr/bin/env bash
# The game window keeps the stage's 5 : 3 shape when it is resized: under a virtual X server the
# window is made wider, then taller, and each time it comes back in shape.
set -euo pipefail
game=$1 art=$2 out=$3
mkdir -p "$out"
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "skipped: Xvfb or xdotool is missing"
  exit 0
fi
display=":$((500 + RANDOM % 400))"
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
gamepid=
trap 'kill $xvfb $gamepid 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display
SDL_AUDIODRIVER=dummy VANTOR_DATA_DIR="$out/data" "$game" --art "$art" >"$out/shape.log" 2>&1 &
gamepid=$!
win=
for _ in $(seq 100); do
  win=$(xdotool search --name '^Vantor$' 2>/dev/null | head -1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "no game window"; cat "$out/shape.log"; exit 1; }

size() { xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p'; }
resize_and_expect() {
  local w=$1 h=$2 want=$3 got=
  xdotool windowsize "$win" "$w" "$h"
  for _ in $(seq 50); do
    sleep 0.1
    got=$(size)
    [ "$got" = "$want" ] && break
  done
  echo "resized to ${w}x${h}: the window is $got (want $want)"
  [ "$got" = "$want" ]
}
resize_and_expect 1000 480 1000x600
resize_and_expect 1000 900 1500x900
resize_and_expect 500 900 500x300
