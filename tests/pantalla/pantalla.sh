#!/usr/bin/env bash
# Runs a program on a virtual X display of its own (tools/pantalla-virtual.sh)
# under a window manager (openbox), which is stopped after the program. Every
# wait is bounded and says what it waited for when it gives up.
#   tests/pantalla/pantalla.sh PROGRAM [ARGS...]
set -euo pipefail
(($#)) || { echo "usage: $0 PROGRAM [ARGS...]" >&2; exit 2; }
command -v openbox >/dev/null || { echo "FAIL: openbox is not installed (tools/dependencias.sh)" >&2; exit 1; }
if [[ -z ${PANTALLA_CON_GESTOR:-} ]]; then
  PANTALLA_CON_GESTOR=1 exec "$(dirname "$0")/../../tools/pantalla-virtual.sh" \
    -s "-screen 0 1024x768x24" "$0" "$@"
fi

registro=$(mktemp -t quintara-openbox.XXXXXX)
gestor=
parar() {
  if [[ -n $gestor ]]; then
    kill "$gestor" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$gestor" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$gestor" 2>/dev/null || true
    wait "$gestor" 2>/dev/null || true
  fi
  rm -f "$registro"
}
trap parar EXIT

# The program itself waits, bounded, until the window manager announces itself.
setpriv --pdeathsig TERM openbox --sm-disable >"$registro" 2>&1 &
gestor=$!
estado=0
QT_QPA_PLATFORM=xcb "$@" || estado=$?
if ((estado != 0)); then
  echo "openbox said:" >&2
  sed 's/^/  /' "$registro" >&2
fi
exit "$estado"
