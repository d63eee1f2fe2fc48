#!/usr/bin/env bash
# Installs every Debian package the build, the checks, the tests, the benchmarks and the
# fuzz targets need. Idempotent: does nothing when everything is there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libfmt-dev libbullet-dev
  python3
  # The window host: SDL2 and SDL2_ttf, the font it draws text in, zlib for
  # its screenshots, and the virtual display its tests run under.
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core zlib1g-dev xvfb xauth
  # One clang for the fuzz targets, its runtime and the formatter: the fuzz
  # preset calls clang++-14 and scripts/check.sh clang-format-14.
  clang-14 libclang-rt-14-dev clang-format-14
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
