#!/usr/bin/env bash
# Builds the web version and runs its browser tests in headless Chromium.
#
#   scripts/web/test.sh [--game] [--no-build]
#
#   (default)   the stand-in of web/standin and its full checks
#   --game      the game (app/web): the checks that hold for any program on the page, then the
#               game played by taps (web/tests/game_flow.mjs)
#
# Prints "skipped: ..." and exits 0 when emcc or chromium is absent (neither is installed by
# this script; scripts/web/build-deps.sh installs emscripten, apt-get install chromium the
# browser). VANTOR_CHROMIUM chooses the browser; VANTOR_WEB_OUT the built folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

build=yes
what=--standin
for a in "$@"; do
  case "$a" in
    --game) what=--game ;;
    --no-build) build=no ;;
    *) echo "[web-test] unknown argument: $a" >&2; exit 2 ;;
  esac
done

if ! command -v emcc >/dev/null; then
  echo "skipped: emcc (emscripten) is not installed; scripts/web/build-deps.sh installs it as root"
  exit 0
fi
if [ -n "${VANTOR_CHROMIUM:-}" ] && [ ! -x "$VANTOR_CHROMIUM" ]; then
  echo "[web-test] error: VANTOR_CHROMIUM=$VANTOR_CHROMIUM is not an executable" >&2
  exit 1
fi
browser=${VANTOR_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
if [ -z "$browser" ]; then
  echo "skipped: no chromium found (apt-get install chromium, or set VANTOR_CHROMIUM)"
  exit 0
fi
command -v node >/dev/null || { echo "[web-test] error: node is missing" >&2; exit 1; }
command -v npm >/dev/null || {
  echo "[web-test] error: npm is missing (bash scripts/deps.sh installs it as root, or: sudo apt-get install -y npm)" >&2
  exit 1
}

if [ "$build" = yes ]; then
  bash scripts/web/build.sh "$what" --out "${VANTOR_WEB_OUT:-out/web}"
fi

cd web
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  echo "[web-test] npm ci"
  if ! npm ci --no-audit --no-fund --loglevel=error; then
    echo "[web-test] error: npm ci could not install the test driver from the npm registry" \
      "(no network, or a proxy whose certificate is not trusted: give its CA to node with" \
      "NODE_EXTRA_CA_CERTS, or to npm with 'npm config set cafile')" >&2
    exit 1
  fi
fi
args=()
[ "$what" = --game ] && args+=(--game)
VANTOR_CHROMIUM=$browser exec node tests/run.mjs "${args[@]}"
