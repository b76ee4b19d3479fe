#!/usr/bin/env bash
# The game started where no display can be reached says so in one line of its
# own and exits with status 1, before Qt gets to speak; on a platform that
# needs no display (offscreen) it starts as before.
# Usage: tests/instalacion/sin_pantalla.sh PROGRAM
set -uo pipefail
programa=$(readlink -f "${1:?program}")
linea='quintara: no se puede abrir la pantalla, hace falta una sesión gráfica / cannot open a display, a graphical session is needed'
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
fallos=0

# One case: the platform asked for (environment and argument), the exit
# status expected, and whether the line is expected.
caso() {
  local nombre=$1 entorno=$2 argumentos=$3 estado=$4 aviso=$5 obtenido
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $entorno \
    timeout 4 "$programa" $argumentos >salida 2>errores
  obtenido=$?
  local mal=
  [[ $obtenido == "$estado" ]] || mal+=" exit status $obtenido, expected $estado;"
  if [[ $aviso == si ]]; then
    [[ $(wc -l <errores) == 1 ]] && grep -qxF "$linea" errores ||
      mal+=" stderr is not exactly the one line;"
    [[ ! -s salida ]] || mal+=" stdout is not empty;"
  elif grep -q 'sesión gráfica' errores; then
    mal+=" the line was printed;"
  fi
  if [[ -n $mal ]]; then
    echo "FAIL $nombre:$mal" >&2
    sed 's/^/  /' errores >&2
    fallos=$((fallos + 1))
  else
    echo "ok   $nombre"
  fi
}

#    name                         environment                  arguments           exit line
caso "no platform named"          ""                           ""                  1    si
caso "X11 named"                  QT_QPA_PLATFORM=xcb          ""                  1    si
caso "X11 as an argument"         QT_QPA_PLATFORM=offscreen    "-platform xcb"     1    si
# Still running when the time is up: the windows are up, offscreen.
caso "offscreen"                  QT_QPA_PLATFORM=offscreen    ""                  124  no
caso "offscreen as an argument"   ""                           "-platform offscreen" 124 no
((fallos == 0)) || exit 1
echo "no display: ok"
