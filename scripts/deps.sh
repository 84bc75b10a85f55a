#!/usr/bin/env bash
# Makes sure the Debian packages the game needs are installed. As root it installs what is
# missing; otherwise it prints the exact apt-get line and fails.
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libtweeny-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-tests xvfb x11-apps x11-utils imagemagick chromium python3)
# The fuzzers' compiler and its runtime (libFuzzer, the sanitizers).
packages+=(clang libclang-rt-14-dev)
if [ "${1:-}" = "--play" ]; then
  packages=(build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev nlohmann-json3-dev
    libtweeny-dev zlib1g-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The browser tests install their driver with npm. Debian ships it as its own package; a node
# that carries its own npm (as some distributions of node do) needs nothing more.
if [ "${1:-}" != "--play" ] && ! command -v npm >/dev/null; then
  missing+=(npm)
fi
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Vantor needs these Debian packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
