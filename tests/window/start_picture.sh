#!/usr/bin/env bash
# The game's start picture: the first start draws the loading screen and keeps its first frame;
# a start with the same art shows that picture as its first frame and then plays on as always;
# a change of the shell's art (not of a level's) or of the options keeps a new picture; damaged
# shell art is still reported by name, with no picture shown for it.
set -euo pipefail
game=$1 art=$2 out=$3
rm -rf "$out" && mkdir -p "$out"
cp -r "$art" "$out/art"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VANTOR_DATA_DIR="$out/data"
export VANTOR_RASTER_CACHE="$out/rasters"
pictures() { find "$out/rasters" -name 'named-*.raster' 2>/dev/null | wc -l; }
fail() { echo "FAILED: $*"; exit 1; }
start() { "$game" --art "$out/art" --report-startup --exit-after-first-frame "$@"; }

start >"$out/first.log" 2>&1 || fail "the first start: $(cat "$out/first.log")"
grep -q '^first frame: [0-9]* ms' "$out/first.log" || fail "no first frame reported"
[ "$(pictures)" -eq 1 ] || fail "the first start kept $(pictures) start pictures, not 1"

# Each row: what is changed before the start, and how many pictures are kept after it.
while read -r change expected; do
  case $change in
    same) ;;
    level-art) touch "$out/art/level1/room1.json" ;;
    shell-art) touch "$out/art/shell/loader.json" ;;
    phone) ;;
  esac
  args=()
  [ "$change" = phone ] && args=(--phone)
  start "${args[@]}" >"$out/$change.log" 2>&1 || fail "start after '$change': $(cat "$out/$change.log")"
  grep -q '^first frame:' "$out/$change.log" || fail "no first frame after '$change'"
  [ "$(pictures)" -eq "$expected" ] || fail "after '$change': $(pictures) pictures, not $expected"
done <<'ROWS'
same 1
level-art 1
shell-art 2
phone 3
ROWS

# The kept picture is shown, then the game starts and plays its loading screen to the play page.
timeout 10 "$game" --art "$out/art" >"$out/played.log" 2>&1 &
player=$!
sleep 4
kill -0 "$player" 2>/dev/null || fail "the game ended while starting from its picture: $(cat "$out/played.log")"
kill "$player"; wait "$player" 2>/dev/null || true
if grep -i "error\|could not" "$out/played.log"; then fail "the game complained"; fi

# Damaged shell art: the fault is named and the game does not start, picture or not.
printf '{ "broken": ' >"$out/art/shell/exit.json"
if start >"$out/damaged.log" 2>&1; then fail "damaged art started"; fi
grep -q 'shell/exit.json' "$out/damaged.log" || fail "the fault does not name the file: $(cat "$out/damaged.log")"
if grep -q '^first frame:' "$out/damaged.log"; then fail "a picture was shown for damaged art"; fi
echo "start pictures: $(pictures) kept; every start showed its first frame"
