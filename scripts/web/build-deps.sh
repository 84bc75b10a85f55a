#!/usr/bin/env bash
# Builds the libraries of the web (WebAssembly) target as static emscripten libraries:
# SDL2, freetype, SDL2_ttf, SDL2_image, SDL2_mixer, nlohmann-json and zlib, from Debian bookworm's
# source packages, into a prefix kept outside the repository.
#
#   VANTOR_WEB_PREFIX   where the libraries go (default ~/.cache/vantor-web/prefix)
#   VANTOR_WEB_WORK     sources, build trees and logs (default: the prefix's folder + /work)
#   VANTOR_WEB_MIRROR   Debian mirror for the sources (default: the system's, else deb.debian.org)
#   VANTOR_WEB_JOBS     parallel build jobs (default: nproc)
#
# Does nothing when the prefix is already complete. Each library that is built is recorded, so a
# run that failed half-way goes on where it stopped. /etc/apt is only read, never written: the
# sources come through a scratch apt configuration with its own deb-src line.
set -euo pipefail

# The recipe: bump when the way a library is built changes, so old prefixes are rebuilt.
recipe=1

prefix=${VANTOR_WEB_PREFIX:-$HOME/.cache/vantor-web/prefix}
work=${VANTOR_WEB_WORK:-$(dirname "$prefix")/work}
jobs=${VANTOR_WEB_JOBS:-$(nproc)}
stamps=$prefix/share/vantor-web
libs=(SDL2 freetype SDL2_ttf SDL2_image SDL2_mixer nlohmann_json zlib)

say() { printf '[web-deps] %s\n' "$*"; }
die() { printf '[web-deps] error: %s\n' "$*" >&2; exit 1; }

is_done() { [ -f "$stamps/$1.done" ] && [ "$(cat "$stamps/$1.done")" = "recipe $recipe" ]; }

complete=yes
for lib in "${libs[@]}"; do is_done "$lib" || complete=no; done
if [ "$complete" = yes ]; then
  say "prefix complete, nothing to do: $prefix"
  exit 0
fi

script_start=$(date +%s.%N)
timings=()
step_start=0
step() { step_name=$1; step_start=$(date +%s.%N); say "$step_name ..."; }
step_end() {
  local took
  took=$(awk -v a="$step_start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
  timings+=("$(printf '%-22s %7ss' "$step_name" "$took")")
  say "$step_name done in ${took}s"
}
# Runs a command with its output in a log; on failure shows the log's end and stops.
logged() {
  local log=$1; shift
  if ! "$@" >>"$log" 2>&1; then
    printf '[web-deps] error: this failed: %s\n' "$*" >&2
    printf '[web-deps] last lines of %s:\n' "$log" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}

mkdir -p "$prefix" "$stamps" "$work/logs" "$work/src" "$work/build"
say "prefix: $prefix"
say "work:   $work"

# --- tools --------------------------------------------------------------------------------
step "tools"
need=()
command -v emcc >/dev/null || need+=(emscripten)
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v dpkg-source >/dev/null || need+=(dpkg-dev)
command -v xz >/dev/null || need+=(xz-utils)
command -v gpgv >/dev/null || need+=(gpgv)
[ -f /usr/share/keyrings/debian-archive-keyring.gpg ] || need+=(debian-archive-keyring)
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    say "installing: ${need[*]}"
    export DEBIAN_FRONTEND=noninteractive
    logged "$work/logs/tools.log" apt-get update
    logged "$work/logs/tools.log" apt-get install -y --no-install-recommends "${need[@]}"
  else
    die "missing tools; install them with: sudo apt-get install -y ${need[*]}"
  fi
fi
export NODE_PATH=/usr/share/nodejs  # the optimiser's JS modules, Debian's path
emcc_version=$(emcc --version 2>/dev/null)
say "${emcc_version%%$'\n'*}"
step_end

# --- sources ------------------------------------------------------------------------------
# Debian source package names, and the folder each unpacks to.
declare -A package=([SDL2]=libsdl2 [freetype]=freetype [SDL2_ttf]=libsdl2-ttf
  [SDL2_image]=libsdl2-image [SDL2_mixer]=libsdl2-mixer [nlohmann_json]=nlohmann-json3
  [zlib]=zlib)
source_dir() {
  local d
  for d in "$work/src/${package[$1]}"-[0-9]*; do
    [ -d "$d" ] && { echo "$d"; return; }
  done
}

missing_src=()
for lib in "${libs[@]}"; do
  is_done "$lib" && continue
  [ -n "$(source_dir "$lib")" ] || missing_src+=("${package[$lib]}")
done
if [ ${#missing_src[@]} -gt 0 ]; then
  step "sources"
  mirror=${VANTOR_WEB_MIRROR:-}
  if [ -z "$mirror" ] && [ -f /etc/apt/sources.list.d/debian.sources ]; then
    mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources)
  fi
  mirror=${mirror:-http://deb.debian.org/debian}
  apt_dir=$work/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts" \
    "$apt_dir/prefs"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" \
    >"$apt_dir/sources.list"
  apt_opts=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list"
    -o "Dir::Etc::sourceparts=$apt_dir/parts"
    -o "Dir::Etc::preferencesparts=$apt_dir/prefs"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "Dir::State::status=/var/lib/dpkg/status"
    -o "APT::Sandbox::User=$(id -un)"
    -o "Debug::NoLocking=1")
  say "deb-src $mirror bookworm main (scratch apt configuration in $apt_dir)"
  if ! apt-get "${apt_opts[@]}" --error-on=any update >>"$work/logs/sources.log" 2>&1; then
    tail -n 15 "$work/logs/sources.log" >&2
    die "could not read the Debian source lists from $mirror (set VANTOR_WEB_MIRROR to another mirror)"
  fi
  say "fetching: ${missing_src[*]}"
  (cd "$work/src" && logged "$work/logs/sources.log" apt-get "${apt_opts[@]}" source \
    "${missing_src[@]}")
  for lib in "${libs[@]}"; do
    is_done "$lib" && continue
    [ -n "$(source_dir "$lib")" ] || die "the source of $lib (${package[$lib]}) did not unpack"
    say "  $(basename "$(source_dir "$lib")")"
  done
  step_end
fi

# --- builds -------------------------------------------------------------------------------
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  "-DCMAKE_INSTALL_PREFIX=$prefix" "-DCMAKE_FIND_ROOT_PATH=$prefix"
  -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)

build() {
  local lib=$1; shift
  is_done "$lib" && { say "$lib already built"; return; }
  local src build log
  src=$(source_dir "$lib")
  build=$work/build/$lib
  log=$work/logs/$lib.log
  : >"$log"
  rm -rf "$build"
  step "$lib configure"
  logged "$log" emcmake cmake -S "$src" -B "$build" "${common[@]}" "$@"
  step_end
  step "$lib build"
  logged "$log" cmake --build "$build" -j "$jobs"
  logged "$log" cmake --install "$build"
  step_end
  echo "recipe $recipe" >"$stamps/$lib.done"
  echo "$lib $(basename "$src")" >>"$stamps/versions.txt"
}

build SDL2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build SDL2_ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_INSTALL=ON
build SDL2_image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_INSTALL=ON \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
# SDL2_image 2.6.3's CMake package asks for libjpeg and libpng even when stb_image reads those
# formats (as here); without this, find_package(SDL2_image) fails for want of them.
sed -i -e 's/^if(SDL2IMAGE_JPG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_JPG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
  -e 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
  "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
build SDL2_mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_INSTALL=ON \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_FLAC=ON -DSDL2MIXER_FLAC_LIBFLAC=OFF \
  -DSDL2MIXER_FLAC_DRFLAC=ON -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_CMD=OFF
build nlohmann_json -DJSON_BuildTests=OFF -DJSON_Install=ON
# The screenshots' PNG writer deflates with zlib (emscripten's own zlib port would download).
# Its CMake project wants a shared library, which emscripten does not make: the library's own
# sources are compiled straight into libz.a.
build_zlib() {
  is_done zlib && { say "zlib already built"; return; }
  local src build log
  src=$(source_dir zlib)
  build=$work/build/zlib
  log=$work/logs/zlib.log
  : >"$log"
  rm -rf "$build"
  mkdir -p "$build" "$prefix/include" "$prefix/lib"
  # A configure run of its CMake project renames zconf.h; the header is needed as it is.
  [ -f "$src/zconf.h" ] || { [ -f "$src/zconf.h.included" ] && cp "$src/zconf.h.included" "$src/zconf.h"; }
  step "zlib build"
  local objects=()
  for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
      inftrees trees uncompr zutil; do
    logged "$log" emcc -O2 -DHAVE_UNISTD_H -I"$src" -c "$src/$c.c" -o "$build/$c.o"
    objects+=("$build/$c.o")
  done
  rm -f "$prefix/lib/libz.a"
  logged "$log" emar rcs "$prefix/lib/libz.a" "${objects[@]}"
  cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
  step_end
  echo "recipe $recipe" >"$stamps/zlib.done"
  echo "zlib $(basename "$src")" >>"$stamps/versions.txt"
}
build_zlib

for lib in libSDL2.a libfreetype.a libSDL2_ttf.a libSDL2_image.a libSDL2_mixer.a libz.a; do
  [ -f "$prefix/lib/$lib" ] || die "$prefix/lib/$lib is missing after the build"
done

total=$(awk -v a="$script_start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
{
  echo "# build-deps timings, $(date -u +%Y-%m-%dT%H:%M:%SZ), $jobs jobs"
  printf '%s\n' "${timings[@]}"
  printf '%-22s %7ss\n' total "$total"
} | tee -a "$stamps/timings.txt" | sed 's/^/[web-deps] /'
say "prefix complete: $prefix"
