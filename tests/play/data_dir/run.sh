#!/usr/bin/env bash
# The runner's --data-dir: a first run saves level 1 into the folder's store file, a second run
# over the same folder continues it; without --data-dir nothing reaches the disk.
set -euo pipefail
play=$1 art=$2 out=$3
here=$(dirname "$0")
data="$out/data"
rm -rf "$out"
mkdir -p "$out"
"$play" --art "$art" --out "$out" --data-dir "$data" "$here/save.play"
test -s "$data/Vantor01.json" || { echo "no store file $data/Vantor01.json after saving"; exit 1; }
"$play" --art "$art" --out "$out" --data-dir "$data" "$here/continue.play"
# the default keeps saved games in memory: the same continue finds nothing to continue
if "$play" --art "$art" --out "$out" "$here/continue.play" >/dev/null; then
  echo "a run without --data-dir continued a saved game"
  exit 1
fi
echo "data-dir: saved, found on disk and continued"
