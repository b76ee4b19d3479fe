#!/usr/bin/env bash
# Installs, on Debian 12, whatever the README's commands need and is missing:
# the build, the tests, the Debian package and its checks.
# As root it runs apt-get itself; as anyone else it goes through sudo; when
# neither can work it prints the command to run as root and fails.
#   tools/dependencias.sh [--simular]
# --simular prints that decision and the command, and installs nothing.
set -euo pipefail
paquetes=(
  cmake g++ make pkgconf
  qt6-base-dev qt6-translations-l10n fonts-comic-neue fonts-urw-base35
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth x11-utils xdotool openbox desktop-file-utils appstream
  dpkg-dev file lintian
  at-spi2-core python3-pyatspi dbus-bin
  sway xwayland wtype grim qt6-wayland x11-xserver-utils
)
simular=
case "${1:-}" in
  --simular) simular=1 ;;
  "") ;;
  *) echo "usage: $0 [--simular]" >&2; exit 2 ;;
esac

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if ((${#faltan[@]} == 0)); then
  echo "dependencies: all ${#paquetes[@]} packages are installed"
  [[ -z $simular ]] && exit 0
fi

if [[ $(id -u) == 0 ]]; then
  como=root
  root=()
elif command -v sudo >/dev/null; then
  como=sudo
  root=(sudo)
else
  como=none
fi
actualizar=(apt-get update -qq)
instalar=(env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltan[@]}")
a_mano() {
  echo "dependencies: cannot install as $(id -un 2>/dev/null || id -u); run this as root:" >&2
  echo "  ${actualizar[*]} && ${instalar[*]}" >&2
  exit 1
}

if [[ -n $simular ]]; then
  echo "dependencies: missing: ${faltan[*]:-none}"
  echo "dependencies: as: $como"
  ((${#faltan[@]})) || exit 0
  [[ $como == none ]] && a_mano
  antes=${root[*]:+${root[*]} }
  echo "dependencies: would run: $antes${actualizar[*]} && $antes${instalar[*]}"
  exit 0
fi

case $como in
  sudo)
    echo "dependencies: installing through sudo, which may ask for your password"
    sudo -v || a_mano
    ;;
  none) a_mano ;;
esac
echo "dependencies: downloading and installing ${faltan[*]} and what they need;" \
  "this can take some minutes"
"${root[@]}" "${actualizar[@]}"
"${root[@]}" "${instalar[@]}"
