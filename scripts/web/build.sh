#!/usr/bin/env bash
# Builds the web (WebAssembly) version into a folder that any static web server can serve:
# index.html, vantor.js, vantor.wasm, vantor.data (the shell's art, preloaded) and, for the game,
# art/<level>/ (each level's art, fetched by the game when the level is first chosen).
#
#   scripts/web/build.sh [--standin | --game] [--out DIR] [--build DIR] [--debug | --small]
#                        [-- CMAKE_ARGS...]
#
#   --standin   the small stand-in program of web/standin (the default until app/web exists)
#   --game      the game: the app/web target vantor_web of the main CMake project
#   --out DIR   where the servable folder goes (default out/web)
#   --build DIR the CMake build folder (default build/web-standin or build/web)
#   --debug     unoptimised, with assertions
#   --small     optimised for size (MinSizeRel, -Oz) instead of speed (Release, -O3)
#   -- ...      further arguments for the CMake configure step
#
# The libraries come from scripts/web/build-deps.sh (run first, a no-op when its prefix is
# complete; VANTOR_WEB_PREFIX chooses the prefix).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

say() { printf '[web-build] %s\n' "$*"; }
die() { printf '[web-build] error: %s\n' "$*" >&2; exit 1; }
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }

what=""
out=out/web
build=""
config=Release
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --standin) what=standin ;;
    --game) what=game ;;
    --out) out=${2:?--out needs a folder}; shift ;;
    --build) build=${2:?--build needs a folder}; shift ;;
    --debug) config=Debug ;;
    --small) config=MinSizeRel ;;
    --) shift; extra=("$@"); break ;;
    -h|--help) sed -n '2,18p' "$0"; exit 0 ;;
    *) die "unknown argument: $1 (see --help)" ;;
  esac
  shift
done
if [ -z "$what" ]; then
  if [ -f app/web/CMakeLists.txt ]; then what=game; else what=standin; fi
fi

start=$(now)
bash scripts/web/build-deps.sh
export NODE_PATH=/usr/share/nodejs  # emcc's optimiser needs Debian's JS modules
command -v emcc >/dev/null || die "emcc is missing: run scripts/web/build-deps.sh as root"

if [ "$what" = standin ]; then
  source_dir=web/standin
  build=${build:-build/web-standin}
  target=vantor_web_standin
  options=()
else
  [ -f app/web/CMakeLists.txt ] || die "no app/web/CMakeLists.txt: the game has no web target yet (try --standin)"
  source_dir=.
  build=${build:-build/web}
  target=vantor_web
  options=(-DVANTOR_WEB=ON)
fi

say "configuring $what ($config) in $build"
t=$(now)
mkdir -p "$build"
if ! emcmake cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$config" \
    "${options[@]}" "${extra[@]}" >"$build/configure.log" 2>&1; then
  tail -n 30 "$build/configure.log" >&2
  die "configure failed (full log: $build/configure.log)"
fi
say "configured in $(since "$t")s"

say "building $target"
t=$(now)
cmake --build "$build" --target "$target" -j "$(nproc)"
say "built in $(since "$t")s"

produced=$build/web
for f in index.html vantor.js vantor.wasm vantor.data; do
  [ -f "$produced/$f" ] || die "the build made no $produced/$f"
done
rm -rf "$out"
mkdir -p "$out"
cp -R "$produced"/. "$out"/
# The levels' walkthrough pages, same-origin for the hint's link: the test suite makes them
# (ctest, into build/test/walkthrough; VANTOR_WALKTHROUGH_PAGES chooses another folder).
pages=${VANTOR_WALKTHROUGH_PAGES:-build/test/walkthrough}
if [ -f "$pages/level-1.html" ]; then
  cp -R "$pages" "$out/walkthrough"
  say "walkthrough pages from $pages"
else
  say "warning: no walkthrough pages in $pages (ctest makes them): the hint will find no page"
fi
# Precompressed copies beside the files, for servers that send them as they are.
node web/tools/precompress.mjs "$out"

say "ready in $out (total $(since "$start")s):"
for f in "$out"/*; do
  [ -f "$f" ] || continue
  case "$f" in *.gz | *.br) continue ;; esac
  raw=$(stat -c %s "$f")
  gz=$( [ -f "$f.gz" ] && stat -c %s "$f.gz" || echo "$raw")
  br=$( [ -f "$f.br" ] && stat -c %s "$f.br" || echo "$raw")
  printf '[web-build]   %-22s %10d bytes  gzip %10d  brotli %10d\n' "$(basename "$f")" "$raw" "$gz" "$br"
done
# The levels' art, fetched by the game when a level is first chosen.
for d in "$out"/art/*/; do
  [ -d "$d" ] || continue
  raw=$(find "$d" -type f ! -name '*.gz' ! -name '*.br' -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
  br=$(find "$d" -type f -name '*.br' -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
  printf '[web-build]   %-22s %10d bytes  brotli %10d  (fetched when the level is chosen)\n' "art/$(basename "$d")/" "$raw" "$br"
done
say "serve it with: node web/tests/serve.mjs $out   (then open http://127.0.0.1:8080/)"
