#!/usr/bin/env bash
# The art checker on a copy of the shipped art whose font has lost its last tenth: the font
# library still opens such a font, so only reading it whole finds the fault. The checker must
# fail and name the font.
set -euo pipefail
check=$1 art=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
cp -r "$art" "$out/art"
font="$out/art/fonts/DejaVuSans.ttf"
size=$(stat -c %s "$font")
truncate -s $((size * 9 / 10)) "$font"
if "$check" --art "$out/art" >"$out/report.txt"; then
  echo "the checker passed a font cut short"
  exit 1
fi
grep -F "error: font $font: it is cut short" "$out/report.txt"
