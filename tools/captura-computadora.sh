#!/usr/bin/env bash
# Screenshot of the start dialog with a seat for the computer, on a virtual
# display: docs/computadora.png. With --jugar it then starts the game and
# keeps a screenshot of every quarter second of the computer's first turn in
# /tmp/quintara-compu-NN.png, to look at how its steps show.
#   tools/captura-computadora.sh [build folder] [--jugar]      (default: build)
# Needs Xvfb, xdotool and ImageMagick's import.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$raiz/build}" && pwd)
jugar=${2:-}
docs=$raiz/docs

if [[ -z "${CAPTURA_DENTRO:-}" ]]; then
  exec env CAPTURA_DENTRO=1 "$raiz/tools/pantalla-virtual.sh" -s "-screen 0 1024x768x24" \
    "$0" "$build" "$jugar"
fi

# shellcheck source=tools/captura-comun.sh
source "$raiz/tools/captura-comun.sh"
pulsar "$principal" 52 20          # " &Nuevo"
comenzar=$(ventana 'Comenzar el Juego')
pulsar "$comenzar" 250 52          # Jug1: the focus goes back from here to the count list
xdotool key shift+Tab shift+Tab Home Tab Tab
xdotool type --delay 60 'Ana'
pulsar "$comenzar" 349 84          # the computer toggle of seat 2: fills "Compu 1"
xdotool mousemove --window "$comenzar" 300 150
sleep 0.5
capturar "$comenzar" computadora
[[ $jugar == --jugar ]] || exit 0

pulsar "$comenzar" 288 20          # "Comenzar"
pulsar "$principal" 194 272        # "Activar Mensajes" off
pulsar "$principal" 356 145        # Ana throws
pulsar "$principal" 356 272        # "Anotar Puntaje"
opciones=$(ventana '^Que desea Hacer\?$')
pulsar "$opciones" 256 203         # "&Seguir": the computer's turn begins
for n in $(seq -w 1 24); do
  import -window root "/tmp/quintara-compu-$n.png"
  sleep 0.25
done
