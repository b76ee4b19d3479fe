#!/usr/bin/env bash
# Screenshots of the game on a virtual display: the main window in the middle
# of a two-player game with the sheet unfolded, the two dialogs on the way,
# the winner screen once the game is played to its end, and the about window.
#   tools/captura.sh [build folder]      (default: build)
# Writes docs/principal.png, docs/comenzar.png, docs/opciones.png, docs/mesa-opciones.png,
# docs/ganador.png and docs/about.png; then plays again at QT_SCALE_FACTOR=2
# up to the table mid-game and writes docs/principal@2x.png.
# Needs Xvfb, xdotool and ImageMagick's import.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$raiz/build}" && pwd)
docs=$raiz/docs

if [[ -z "${CAPTURA_DENTRO:-}" ]]; then
  pantalla=$raiz/tools/pantalla-virtual.sh
  env CAPTURA_DENTRO=1 "$pantalla" -s "-screen 0 1024x768x24" "$0" "$build"
  exec env CAPTURA_DENTRO=1 CAPTURA_ESCALA=2 QT_SCALE_FACTOR=2 \
    "$pantalla" -s "-screen 0 2048x1536x24" "$0" "$build"
fi
# shellcheck source=tools/captura-comun.sh
source "$raiz/tools/captura-comun.sh"

nombrar_ana_y_beto sin-avisos
sleep 0.5
capturar "$comenzar" comenzar
xdotool key Return
sleep 0.5

cubilete=(356 145)
jugar_turno() {
  pulsar "$principal" "${cubilete[@]}"
  pulsar "$principal" 84 84        # mark die A
  pulsar "$principal" 131 212      # mark die E
  pulsar "$principal" "${cubilete[@]}"
  pulsar "$principal" 356 272      # "Anotar Puntaje"
  local opciones
  opciones=$(ventana '^Que desea Hacer\?$')
  if [[ ! -f $docs/opciones.png ]]; then
    sleep 0.5
    capturar "$opciones" opciones
    capturar "$principal" mesa-opciones  # the table in its own colours under the dialog
  fi
  pulsar "$opciones" 256 203       # "&Seguir"
  sleep 0.3
}
((escala != 1)) || rm -f "$docs/opciones.png"
for _ in 1 2 3 4 5; do jugar_turno; done
pulsar "$principal" "${cubilete[@]}"  # Beto's first throw of his third turn
pulsar "$principal" 194 272           # "Activar Mensajes" back on
pulsar "$principal" 308 20            # "Posiciones": unfold the sheet
sleep 1

if ((escala == 1)); then
  capturar "$principal" principal
else
  capturar "$principal" "principal@${escala}x"
  exit 0
fi

# The rest of the game, 22 scores in all, with the announcements off again.
# The dialog pre-selects nothing when no open row fits the dice, so every
# option is clicked in turn: disabled ones take no click, the last open one
# is chosen.
opciones_xy=(40 40 40 72 40 104 40 136 40 164 200 40 200 64 200 88 200 112 200 136 200 160)
anotar_cualquiera() {
  local opciones i
  pulsar "$principal" 356 272      # "Anotar Puntaje"
  opciones=$(ventana '^Que desea Hacer\?$')
  for ((i = 0; i < ${#opciones_xy[@]}; i += 2)); do
    xdotool mousemove --window "$opciones" $((opciones_xy[i] * escala)) \
      $((opciones_xy[i + 1] * escala)) click 1
    sleep 0.05
  done
  pulsar "$opciones" 256 203       # "&Seguir"
  sleep 0.3
}
pulsar "$principal" 194 272           # "Activar Mensajes" off
pulsar "$principal" 308 20            # fold the sheet back
anotar_cualquiera                     # Beto's third turn, on his first throw
for _ in $(seq 16); do
  pulsar "$principal" "${cubilete[@]}"
  anotar_cualquiera
done

ganador=$(ventana '^El Ganador es ')
sleep 1
capturar "$ganador" ganador
pulsar "$ganador" 32 556              # the continue arrow
sleep 0.5

pulsar "$principal" 388 20            # the about button
acerca=$(ventana '^Acerca De\.\.\.$')
sleep 1
capturar "$acerca" about
pulsar "$acerca" 48 448               # back
