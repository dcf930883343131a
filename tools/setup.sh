#!/usr/bin/env bash
# Installs everything Quarn needs to build, run and test, from Debian's packages only.
# Safe to run again: apt skips what is already there.
set -euo pipefail

# clang with its sanitizer runtimes (libclang-rt-14-dev: AddressSanitizer with LeakSanitizer,
# UndefinedBehaviorSanitizer) builds the asan and fuzz presets and the soak.
packages=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  librsvg2-dev libfontconfig-dev fonts-dejavu-core fonts-wqy-microhei fonts-quicksand fonts-noto-cjk
  nlohmann-json3-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libtweeny-dev libboost-dev libsigc++-3.0-dev
  xvfb imagemagick
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
