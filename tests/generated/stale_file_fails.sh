#!/usr/bin/env bash
# scripts/generated fails, naming the file, when a committed playthrough or a committed art file
# is not what its code writes. Checked on a copy of the files, spoilt one at a time.
#   stale_file_fails.sh SOURCE_ROOT BUILD_DIR
set -euo pipefail
source_root="$1"
build="$2"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT

mkdir -p "$copy/scripts" "$copy/tests/play/roads" "$copy/tools" "$copy/art" "$copy/docs"
cp "$source_root/docs/art-contract.md" "$copy/docs/"
cp "$source_root/scripts/generated" "$copy/scripts/"
cp "$source_root"/tests/play/level[0-9]_playthrough.play "$source_root/tests/play/level1_resume.play" \
  "$copy/tests/play/"
cp "$source_root"/tests/play/roads/*.play "$copy/tests/play/roads/"
cp -r "$source_root/tools/artgen" "$copy/tools/"
cp -r "$source_root"/art/level[0-9] "$copy/art/"
check() { "$copy/scripts/generated" --root "$copy" --build "$build" 2>&1; }

fail=0
# Expects the check to fail and to name `$2` in what it says; `$1` says what was spoilt.
expect_stale() {
  local output
  if output="$(check)"; then
    echo "FAIL: $1: the check passed"
    fail=1
  elif ! grep -qF "$2" <<<"$output"; then
    echo "FAIL: $1: the check does not name $2:"
    echo "$output"
    fail=1
  else
    echo "ok: $1: named $2"
  fi
}

out="$(check)" || { echo "FAIL: the untouched copy is not in step:"; echo "$out"; exit 1; }

playthrough="$copy/tests/play/level2_playthrough.play"
cp "$playthrough" "$copy/saved"
echo "wait 10" >>"$playthrough"
expect_stale "a step added to a playthrough" "tests/play/level2_playthrough.play"
cp "$copy/saved" "$playthrough"

art_file="$(ls "$copy"/art/level3/*.json | head -n 1)"
cp "$art_file" "$copy/saved"
sed -i '1s/^/\/\/ edited by hand\n/' "$art_file"
expect_stale "an art file edited by hand" "$(basename "$art_file")"
cp "$copy/saved" "$art_file"

contract="$copy/docs/art-contract.md"
cp "$contract" "$copy/saved"
sed -i 's/"clickmc"/"click_mc"/' "$contract"
expect_stale "a name changed in the art contract" "docs/art-contract.md"
cp "$copy/saved" "$contract"

exit "$fail"
