#!/usr/bin/env bash
# Screenshots of the hint and of the analysis on a virtual display: Ana and
# Beto play a whole game by the mouse; at Ana's third turn F2 shows the hint
# over the table (docs/consejo.png), and once the winner screen is left F3
# opens the analysis, whose table's sixth decision is chosen by the keys, so
# that the chart marks it and shows it below (docs/analisis.png).
#   tools/captura-consejo.sh [build folder]      (default: build)
# Needs Xvfb, xdotool and ImageMagick's import.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$raiz/build}" && pwd)
docs=$raiz/docs

if [[ -z "${CAPTURA_DENTRO:-}" ]]; then
  exec env CAPTURA_DENTRO=1 "$raiz/tools/pantalla-virtual.sh" -s "-screen 0 1280x1024x24" \
    "$0" "$build"
fi
# shellcheck source=tools/captura-comun.sh
source "$raiz/tools/captura-comun.sh"

nombrar_ana_y_beto sin-avisos
xdotool key Return
sleep 1

# A turn: a throw, dice A and E thrown again, then the last open row in the
# dialog (every option clicked in turn: a used one takes no click).
cubilete=(356 145)
opciones_xy=(40 40 40 72 40 104 40 136 40 164 200 40 200 64 200 88 200 112 200 136 200 160)
jugar_turno() {
  local opciones i
  pulsar "$principal" "${cubilete[@]}"
  if [[ ${1:-} == consejo ]]; then
    xdotool mousemove --window "$principal" 133 140   # the felt, where the keys go
    xdotool key F2
    sleep 1
    capturar "$principal" consejo
  fi
  pulsar "$principal" 84 84        # mark die A
  pulsar "$principal" 131 212      # mark die E
  pulsar "$principal" "${cubilete[@]}"
  pulsar "$principal" 356 272      # "Anotar Puntaje"
  opciones=$(ventana '^Que desea Hacer\?$')
  for ((i = 0; i < ${#opciones_xy[@]}; i += 2)); do
    xdotool mousemove --window "$opciones" $((opciones_xy[i] * escala)) $((opciones_xy[i + 1] * escala)) click 1
    sleep 0.05
  done
  pulsar "$opciones" 256 203       # "&Seguir"
  sleep 0.2
}
for turno in $(seq 22); do
  if ((turno == 5)); then jugar_turno consejo; else jugar_turno; fi
done

ganador=$(ventana '^El Ganador es ')
pulsar "$ganador" 32 556           # the continue arrow
sleep 0.5
pulsar "$principal" 133 140        # the felt: nothing happens, and the table has the keys
xdotool key F3
analisis=$(ventana 'lisis de la partida$')  # the accent is two bytes to xdotool
sleep 1
# From the summary, which has the focus, to the costliest decisions' table,
# on its first row, and down to the sixth.
xdotool key Tab Down Down Down Down Down
sleep 0.5
capturar "$analisis" analisis
xdotool key Escape
