#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  libsdl2-dev libsdl2-ttf-dev
  libgl-dev libegl-dev libgles-dev libgl1-mesa-dri libegl-mesa0
  libbox2d-dev nlohmann-json3-dev libpng-dev libjpeg-dev libcurl4-openssl-dev
  libcairo2-dev libfreetype-dev fonts-noto-color-emoji fonts-dejavu-core
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  espeak-ng python3 xdg-utils time bc dpkg-dev
  xvfb linux-perf
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
