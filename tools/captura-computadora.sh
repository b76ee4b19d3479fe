#!/usr/bin/env bash
# Screenshot of the start dialog with a seat for the computer, on a virtual
# display: docs/computadora.png. With --jugar it then starts the game and
# keeps a screenshot of every half second of the computer's first turn in
# /tmp/quintara-compu-NN.png, to look at how its steps show.
#   tools/captura-computadora.sh [build folder] [--jugar]      (default: build)
# Needs xvfb-run, xdotool and ImageMagick's import.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$raiz/build}" && pwd)
jugar=${2:-}
docs=$raiz/docs

if [[ -z "${CAPTURA_DENTRO:-}" ]]; then
  exec env CAPTURA_DENTRO=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$jugar"
fi

juego=$build/juego
programa=$build/windows/quintara
[[ -x $programa && -f $juego/0.bm ]] || { echo "build the game first: $programa, $juego" >&2; exit 1; }

(cd "$juego" && exec "$programa") &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

ventana() { xdotool search --sync --onlyvisible --name "$1" | head -1; }
capturar() {  # window, file
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
  echo "wrote $2"
}
pulsar() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.3; }

principal=$(ventana '^Quintara 1\.1$')
sleep 1
pulsar "$principal" 52 20          # " &Nuevo"
comenzar=$(ventana 'Comenzar el Juego')
pulsar "$comenzar" 250 52          # Jug1: the focus goes back from here to the count list
xdotool key shift+Tab shift+Tab Home Tab Tab
xdotool type --delay 60 'Ana'
pulsar "$comenzar" 349 84          # the computer toggle of seat 2: fills "Compu 1"
xdotool mousemove --window "$comenzar" 300 150
sleep 0.5
mkdir -p "$docs"
capturar "$comenzar" "$docs/computadora.png"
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
