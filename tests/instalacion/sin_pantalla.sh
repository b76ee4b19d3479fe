#!/usr/bin/env bash
# The game started where no display can be reached says so in one line of its
# own and exits with status 1, before Qt gets to speak: with no display named,
# and with one named that cannot be reached (no server there, or no X
# authority for it, as in a shell from `su`). On a platform that needs no
# display (offscreen), and on a display it can reach, it starts as before.
# Usage: tests/instalacion/sin_pantalla.sh PROGRAM
set -uo pipefail
programa=$(readlink -f "${1:?program}")
yo=$(readlink -f "$0")
herramientas=$(cd "$(dirname "$0")/../../tools" && pwd)
linea='quintara: no se puede abrir la pantalla, hace falta una sesión gráfica / cannot open a display, a graphical session is needed'
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
fallos=0
# A program that shows its windows runs until this many seconds have passed;
# one that cannot must have said so and ended well before (times the tests'
# factor for a slow machine, tests/CMakeLists.txt).
plazo=$(awk -v f="${QUINTARA_ESPERA:-1}" 'BEGIN { printf "%d", 4 * f + 0.5 }')

# One case: the platform asked for and the display (environment and
# argument), the exit status expected, and whether the line is expected.
caso() {
  local nombre=$1 entorno=$2 argumentos=$3 estado=$4 aviso=$5 obtenido
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XAUTHORITY $entorno \
    timeout "$plazo" "$programa" $argumentos >salida 2>errores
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

if [[ -z ${SIN_PANTALLA_SERVIDOR:-} ]]; then
  #    name                         environment                  arguments           exit line
  caso "no platform named"          ""                           ""                  1    si
  caso "X11 named"                  QT_QPA_PLATFORM=xcb          ""                  1    si
  caso "X11 as an argument"         QT_QPA_PLATFORM=offscreen    "-platform xcb"     1    si
  caso "X11 named, Wayland's set"   "QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-0" "" 1 si
  # A Wayland socket named that nobody holds (the folder is this test's own).
  caso "no Wayland socket"          "XDG_RUNTIME_DIR=$tmp WAYLAND_DISPLAY=nadie" "" 1 si
  caso "no Wayland socket, a path"  "WAYLAND_DISPLAY=$tmp/nadie" ""              1    si
  caso "Wayland named, no socket"   "XDG_RUNTIME_DIR=$tmp QT_QPA_PLATFORM=wayland" "" 1 si
  caso "no Wayland runtime folder"  "-u XDG_RUNTIME_DIR WAYLAND_DISPLAY=nadie" "" 1    si
  # Still running when the time is up: the windows are up, offscreen.
  caso "offscreen"                  QT_QPA_PLATFORM=offscreen    ""                  124  no
  caso "offscreen as an argument"   ""                           "-platform offscreen" 124 no

  # The same program against a server of its own that lets in only the
  # holders of a cookie: the cases below run inside it.
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  : >"$tmp/servidor"
  xauth -q -f "$tmp/servidor" add :0 MIT-MAGIC-COOKIE-1 "$cookie" ||
    { echo "FAIL: xauth could not write the server's cookie" >&2; exit 1; }
  SIN_PANTALLA_SERVIDOR=$cookie "$herramientas/pantalla-virtual.sh" -s "-auth $tmp/servidor" \
    "$yo" "$programa" || fallos=$((fallos + 1))
  ((fallos == 0)) || exit 1
  echo "no display: ok"
  exit 0
fi

# On the virtual display: DISPLAY=:N, a server that asks for the cookie.
numero=${DISPLAY#:}
otra=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$tmp/cliente"
: >"$tmp/otra"
xauth -q -f "$tmp/cliente" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$SIN_PANTALLA_SERVIDOR" &&
  xauth -q -f "$tmp/otra" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$otra" ||
  { echo "FAIL: xauth could not write the clients' cookies" >&2; exit 1; }
# Nothing listens there: the server holds display N, so no other X server can,
# but it takes no TCP connections.
nadie=127.0.0.1:$numero
sin=XAUTHORITY=$tmp/ninguna
con=XAUTHORITY=$tmp/cliente
#    name                            environment                              arguments          exit line
caso "nothing at the display"        "DISPLAY=$nadie $sin"                    ""                 1    si
caso "X11 named, nothing there"      "DISPLAY=$nadie $sin QT_QPA_PLATFORM=xcb" ""                1    si
caso "nothing there, as an argument" "$sin"                                   "-display $nadie"  1    si
caso "no X authority"                "DISPLAY=$DISPLAY $sin"                  ""                 1    si
caso "another server's cookie"       "DISPLAY=$DISPLAY XAUTHORITY=$tmp/otra"  ""                 1    si
# Reached with the cookie: the game starts and is still running at the time-out.
caso "display with its authority"    "DISPLAY=$DISPLAY $con"                  ""                 124  no
caso "display as an argument"        "DISPLAY=$nadie $con"                    "-display $DISPLAY" 124 no
# A platform that needs no display does not try the one named.
caso "offscreen, nothing there"      "DISPLAY=$nadie $sin QT_QPA_PLATFORM=offscreen" ""          124  no
((fallos == 0))
