#!/usr/bin/env bash
# Installs every build, run and test dependency from Debian packages (the browser tests' npm
# packages are installed by tools/web-test.sh from their lock file).
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  libbox2d-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format git
  fonts-league-spartan fonts-dejavu-core
  tiled libqt5svg5 python3
  librsvg2-bin desktop-file-utils appstream
  emscripten chromium nodejs
)
# npm comes with some Node packages from elsewhere; Debian's is only wanted where there is none.
command -v npm >/dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
