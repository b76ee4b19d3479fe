#!/usr/bin/env bash
# Runs a program on a virtual X display of its own with a window manager
# (openbox): the server picks its display number (-displayfd) and never
# resets (-noreset), and both are stopped after the program. Every wait is
# bounded and says what it waited for when it gives up.
#   tests/pantalla/pantalla.sh PROGRAM [ARGS...]
set -euo pipefail
(($#)) || { echo "usage: $0 PROGRAM [ARGS...]" >&2; exit 2; }
command -v openbox >/dev/null || { echo "FAIL: openbox is not installed (tools/dependencias.sh)" >&2; exit 1; }

tmp=$(mktemp -d -t quintara-pantalla.XXXXXX)
xvfb= gestor=
parar() {
  for pid in $gestor $xvfb; do
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap parar EXIT

setpriv --pdeathsig TERM Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1024x768x24 \
  3>"$tmp/numero" >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
limite=$((SECONDS + 30))
until [[ -s $tmp/numero ]]; do
  if ! kill -0 "$xvfb" 2>/dev/null || ((SECONDS >= limite)); then
    echo "FAIL: Xvfb gave no display number within 30 s; its output:" >&2
    sed 's/^/  /' "$tmp/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
read -r numero <"$tmp/numero"
export DISPLAY=:$numero XAUTHORITY=$tmp/sin-cookies
# The program itself waits, bounded, until the window manager announces itself.
setpriv --pdeathsig TERM openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
gestor=$!
estado=0
QT_QPA_PLATFORM=xcb "$@" || estado=$?
if ((estado != 0)); then
  echo "openbox said:" >&2
  sed 's/^/  /' "$tmp/openbox.log" >&2
fi
exit "$estado"
