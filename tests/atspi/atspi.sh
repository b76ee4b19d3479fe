#!/usr/bin/env bash
# The game's accessibility tree as a screen reader sees it: on a virtual
# display of its own, in a session bus of its own with the accessibility bus.
#   tests/atspi/atspi.sh <program> <game folder>
set -euo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)
# The system's Python, which python3-pyatspi is installed for.
# A hang stopped before ctest's own limit, so that the display is taken down.
limite=$(awk -v f="${QUINTARA_ESPERA:-1}" 'BEGIN { printf "%d", 240 * f + 0.5 }')
exec timeout -k 5 "$limite" "$aqui/../../tools/pantalla-virtual.sh" \
  dbus-run-session -- /usr/bin/python3 "$aqui/arbol.py" "$@"
