#!/usr/bin/env bash
# The dependency script's choice between apt-get as root, sudo, and telling the
# user what to run as root, for each kind of user. It runs with a PATH that
# holds only stand-ins (id, dpkg-query, sudo, apt-get), so nothing is ever
# installed whoever runs the test: the stand-ins for sudo and apt-get only
# write down how they were called.
# Usage: tests/instalacion/dependencias.sh tools/dependencias.sh
set -euo pipefail
script=$(readlink -f "${1:?dependency script}")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallos=0

# bin/ for one case: a user id, packages missing or not, sudo that lets the
# user in, refuses, or is not there.
preparar() {
  local uid=$1 paquetes=$2 sudo=$3 bin=$tmp/bin
  rm -rf "$bin"
  : >"$tmp/llamadas"
  mkdir "$bin"
  printf '#!/bin/sh\n[ "$1" = -un ] && echo usuario || echo %s\n' "$uid" >"$bin/id"
  if [[ $paquetes == instalados ]]; then
    printf '#!/bin/sh\necho "install ok installed"\n' >"$bin/dpkg-query"
  else
    printf '#!/bin/sh\nexit 1\n' >"$bin/dpkg-query"
  fi
  printf '#!/bin/sh\necho "apt-get $*" >>"%s"\n' "$tmp/llamadas" >"$bin/apt-get"
  case $sudo in
    deja) printf '#!/bin/sh\necho "sudo $*" >>"%s"\n[ "$1" = -v ] || exec "$@"\n' \
      "$tmp/llamadas" >"$bin/sudo" ;;
    niega) printf '#!/bin/sh\necho "sudo $*" >>"%s"\nexit 1\n' "$tmp/llamadas" >"$bin/sudo" ;;
    falta) ;;
  esac
  chmod +x "$bin"/*
  # The real ones, linked after the chmod, which would reach through a link.
  ln -s "$(command -v grep)" "$bin/grep"
  ln -s "$(command -v env)" "$bin/env"
}

# One case: how it is run, the exit status expected, a pattern its output
# must match, and the calls to sudo and apt-get expected ('-' for none).
caso() {
  local nombre=$1 uid=$2 paquetes=$3 sudo=$4 modo=$5 estado=$6 salida=$7 llamadas=$8
  preparar "$uid" "$paquetes" "$sudo"
  local texto obtenido=0 hechas
  texto=$(PATH=$tmp/bin /bin/bash "$script" ${modo:+"$modo"} 2>&1) || obtenido=$?
  hechas=$(tr '\n' '|' <"$tmp/llamadas")
  local mal=
  [[ $obtenido == "$estado" ]] || mal+=" exit status $obtenido, expected $estado;"
  [[ $texto =~ $salida ]] || mal+=" output does not match /$salida/;"
  [[ ${hechas:--} =~ ^$llamadas$ ]] || mal+=" calls '${hechas:--}', expected /$llamadas/;"
  if [[ -n $mal ]]; then
    echo "FAIL $nombre:$mal" >&2
    printf '  %s\n' "$texto" >&2
    fallos=$((fallos + 1))
  else
    echo "ok   $nombre"
  fi
}

faltan='apt-get install -y -qq --no-install-recommends cmake .* file lintian'
#    name                     uid  packages   sudo  mode       exit output                                   calls
caso "root, dry run"          0    faltan     falta --simular  0 "as: root.*would run: apt-get update -qq && env DEBIAN_FRONTEND=noninteractive $faltan" -
caso "user with sudo, dry run" 1000 faltan    deja  --simular  0 "as: sudo.*would run: sudo apt-get update -qq && sudo env DEBIAN_FRONTEND=noninteractive $faltan" -
caso "user alone, dry run"    1000 faltan     falta --simular  1 "as: none.*run this as root:.*apt-get update -qq && env DEBIAN_FRONTEND=noninteractive $faltan" -
caso "nothing missing, dry run" 1000 instalados falta --simular 0 "packages are installed.*as: none" -
caso "root"                   0    faltan     falta ""         0 "downloading and installing" "apt-get update -qq\|apt-get install -y -qq --no-install-recommends cmake .* lintian .*\|"
caso "user with sudo"         1000 faltan     deja  ""         0 "through sudo, which may ask for your password.*downloading" "sudo -v\|sudo apt-get update -qq\|apt-get update -qq\|sudo env DEBIAN_FRONTEND=noninteractive apt-get install .*\|apt-get install .*\|"
caso "user refused by sudo"   1000 faltan     niega ""         1 "through sudo.*cannot install as usuario; run this as root:" "sudo -v\|"
caso "user alone"             1000 faltan     falta ""         1 "cannot install as usuario; run this as root:" -
caso "nothing missing"        1000 instalados falta ""         0 "packages are installed" -
((fallos == 0)) || exit 1
echo "dependency script: ok"
