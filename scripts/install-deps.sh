#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and test, skipping
# those already present. Runs apt-get update once, only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libglm-dev
  libmicrohttpd-dev
  libbullet-dev libstb-dev libpng-dev libjpeg62-turbo-dev
  libcurl4-openssl-dev libarchive-dev libcpp-httplib-dev
  clang-14 libclang-rt-14-dev python3
  libtinyobjloader-dev
  # Replays are packed with zlib.
  zlib1g-dev
  # The desktop window: SDL2 with text and sound, OpenGL through libepoxy, the
  # font; Xvfb and Mesa's software renderer for the window tests; ImageMagick
  # and x11-apps for looking at screenshots.
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri imagemagick x11-apps
  # The package (scripts/package.sh) and the checks a distribution runs on it.
  dpkg-dev fakeroot file desktop-file-utils appstream lintian
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
