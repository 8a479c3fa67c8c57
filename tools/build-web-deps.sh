#!/usr/bin/env bash
# tools/build-web-deps.sh PREFIX
#
# Builds the libraries the browser build links (SDL2, FreeType, SDL2_ttf, SDL2_image, SDL2_mixer,
# Box2D, nlohmann-json) as static WebAssembly libraries into PREFIX, from the Debian source
# packages of the archive this machine already installs from. The system's apt configuration is
# left alone: the deb-src entry and the package lists live in PREFIX's own apt folders.
#
# A finished PREFIX carries a stamp naming this script's contents and the compiler's version; a
# second run with the same stamp does nothing, so CI keeps PREFIX in a cache outside the clone.
set -euo pipefail

prefix=${1:?usage: tools/build-web-deps.sh PREFIX}
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
jobs=${BRINDAVO_WEB_JOBS:-2}

command -v emcmake >/dev/null || { echo "build-web-deps: emscripten is missing (tools/install-deps.sh)" >&2; exit 1; }
# Read whole: a pipe into head would close on emcc before it is done, and emcc fails on that.
compiler=$(emcc --version)
stamp_wanted="$(sha256sum "$0" | cut -d' ' -f1) ${compiler%%$'\n'*}"
if [ -f "$prefix/.complete" ] && [ "$(cat "$prefix/.complete")" = "$stamp_wanted" ]; then
  echo "build-web-deps: $prefix is complete"
  exit 0
fi
rm -f "$prefix/.complete"

work="$prefix/.work"
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" "$work/src"

# The deb-src twin of every deb entry the machine uses (one-line and deb822 files alike).
{
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = ""; FS = "\n" }
      {
        types = uris = suites = comps = key = ""
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^Types:/) types = substr($i, 7)
          else if ($i ~ /^URIs:/) uris = substr($i, 6)
          else if ($i ~ /^Suites:/) suites = substr($i, 8)
          else if ($i ~ /^Components:/) comps = substr($i, 12)
          else if ($i ~ /^Signed-By:/) key = substr($i, 11)
        }
        if (types !~ /deb/) next
        printf "Types: deb-src\nURIs:%s\nSuites:%s\nComponents:%s\n", uris, suites, comps
        if (key != "") printf "Signed-By:%s\n", key
        printf "\n"
      }' "$f" >"$work/apt/parts/$(basename "$f")"
  done
} >"$work/apt/sources.list"

apt_opts=(
  -o "Dir::Etc::SourceList=$work/apt/sources.list"
  -o "Dir::Etc::SourceParts=$work/apt/parts"
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt/cache"
)
apt-get "${apt_opts[@]}" update -q >"$work/apt-update.log" 2>&1 ||
  { cat "$work/apt-update.log" >&2; exit 1; }

sources=(libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer box2d nlohmann-json3)
(cd "$work/src" && apt-get "${apt_opts[@]}" source --download-only -q "${sources[@]}") >"$work/apt-source.log" 2>&1 ||
  { cat "$work/apt-source.log" >&2; exit 1; }

# Upstream's own tarball of a package, unpacked; Debian's patches concern the Debian builds.
unpack() {
  local tarball
  tarball=$(ls "$work/src/${1}_"*.orig.tar.* | grep -v '\.asc$' | head -n1)
  mkdir -p "$work/src/$1"
  tar -xf "$tarball" -C "$work/src/$1" --strip-components=1
  echo "$work/src/$1"
}

# Without these, emcmake's pkg-config and find_package look at the host's libraries and CMake
# quietly compiles against the host's SDL headers.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$prefix/share/pkgconfig"
export PKG_CONFIG_PATH=""

build() {
  local name=$1 src=$2
  shift 2
  emcmake cmake -S "$src" -B "$work/build/$name" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.configure.log" 2>&1 ||
    { tail -n 40 "$work/$name.configure.log" >&2; exit 1; }
  cmake --build "$work/build/$name" -j"$jobs" >"$work/$name.build.log" 2>&1 ||
    { tail -n 40 "$work/$name.build.log" >&2; exit 1; }
  cmake --install "$work/build/$name" >"$work/$name.install.log" 2>&1 ||
    { tail -n 40 "$work/$name.install.log" >&2; exit 1; }
  echo "build-web-deps: $name installed"
}

build sdl2 "$(unpack libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
build freetype "$(unpack freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2_ttf "$(unpack libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# The art is SVG (the loader's own rasteriser); PNG is only written, for screenshots.
build sdl2_image "$(unpack libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
# Every sound is synthesised into PCM at start-up: no decoder is needed.
build sdl2_mixer "$(unpack libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF
build box2d "$(unpack box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build nlohmann_json "$(unpack nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON

# The static SDL2_* builds install no pkg-config file; the game finds all of SDL through one.
# Static libraries carry no dependencies of their own, so each file names what it needs.
write_pc() {
  local name=$1 requires=$2 version
  version=$(sed -n 's/^set(MAJOR_VERSION \([0-9]*\))/\1/p; s/^set(MINOR_VERSION \([0-9]*\))/.\1/p; s/^set(MICRO_VERSION \([0-9]*\))/.\1/p' \
    "$work/src/$3/CMakeLists.txt" | tr -d '\n')
  cat >"$prefix/lib/pkgconfig/$name.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name, static, for the browser build
Version: ${version:-0}
Requires: $requires
Libs: -L\${libdir} -l$name
Cflags: -I\${includedir}/SDL2
PC
}
write_pc SDL2_ttf "sdl2 freetype2" libsdl2-ttf
write_pc SDL2_image sdl2 libsdl2-image
write_pc SDL2_mixer sdl2 libsdl2-mixer

rm -rf "$work"
echo "$stamp_wanted" >"$prefix/.complete"
echo "build-web-deps: $prefix is complete"
