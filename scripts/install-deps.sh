#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need. Does nothing when
# everything is there; fails with a clear message when it can't install.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format-14
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nettle-dev zlib1g-dev libzip-dev libcurl4-openssl-dev libboost-dev libqrencode-dev
  libzbar-dev  # reads the QR codes the tests draw back
  libssl-dev  # TLS for the loopback test servers and their certificates
  fonts-wqy-microhei
  rapidjson-dev nlohmann-json3-dev libsimdjson-dev  # JSON peers of the benchmark
  locales-all
  libimgui-dev  # the developer overlay of the developer scenes
  zipcmp zipmerge ziptool  # libzip's CMake config refers to these tools
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then
    sudo=(sudo)
  else
    echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get update -qq || ! "${sudo[@]}" apt-get install -y -qq "${missing[@]}"; then
  echo "install-deps: apt-get could not install: ${missing[*]}" >&2
  exit 1
fi
