#!/usr/bin/env bash
# The game window opens under a real X server and shows the loading screen: starts a virtual X
# server, runs the game for a moment, captures the screen and checks that the loading screen
# (the dark backdrop with the orange title) is on it.
set -euo pipefail
game=$1 art=$2 out=$3
mkdir -p "$out"
if ! command -v Xvfb >/dev/null || ! command -v xwd >/dev/null || ! command -v convert >/dev/null; then
  echo "skipped: Xvfb, xwd or ImageMagick is missing"
  exit 0
fi
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 800x480x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb $gamepid 2>/dev/null || true' EXIT
gamepid=
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display SDL_AUDIODRIVER=dummy VANTOR_DATA_DIR="$out/data" "$game" --art "$art" \
  >"$out/window.log" 2>&1 &
gamepid=$!
# The loading screen shows once the art is loaded; a slow (debug) build takes longer.
colours=0 orange=0
for _ in $(seq 40); do
  sleep 0.5
  DISPLAY=$display xwd -root -silent | convert xwd:- "$out/window.png"
  colours=$(convert "$out/window.png" -format %k info:)
  # The title "VANTOR", drawn by the font renderer in orange across the upper middle.
  orange=$(convert "$out/window.png" -crop 440x110+180+80 +repage \
    -fx 'r>0.7 && g>0.45 && g<0.75 && b<0.35 ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:)
  [ "$colours" -ge 50 ] && [ "$orange" -ge 500 ] && break
done
kill "$gamepid" 2>/dev/null || true
wait "$gamepid" 2>/dev/null || true
echo "window screenshot $out/window.png: $colours colours, $orange title pixels"
cat "$out/window.log"
if [ "$colours" -lt 50 ] || [ "$orange" -lt 500 ]; then
  echo "the window does not show the loading screen"
  exit 1
fi
