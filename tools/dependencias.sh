#!/usr/bin/env bash
# Installs, on Debian 12, whatever the build and the tests need and is missing.
set -euo pipefail
paquetes=(
  cmake g++ make pkgconf
  qt6-base-dev fonts-comic-neue fonts-urw-base35
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool desktop-file-utils appstream dpkg-dev at-spi2-core python3-pyatspi dbus-bin
)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if ((${#faltan[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi
