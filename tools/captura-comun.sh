# shellcheck shell=bash
# What the screenshot scripts share, sourced inside their virtual display once
# they have set $build and $docs: the game started in its data folder, its
# windows found, clicked and photographed, and $principal, the main window.
# CAPTURA_ESCALA: screen pixels per logical pixel (default 1).

# Clicks are given in the windows' logical pixels; the screen has this many per pixel.
escala=${CAPTURA_ESCALA:-1}

juego=$build/juego
programa=$build/windows/quintara
[[ -x $programa && -f $juego/0.bm ]] || { echo "build the game first: $programa, $juego" >&2; exit 1; }

# The game reads its dice pictures from the folder it starts in.
(cd "$juego" && exec "$programa") &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# The first visible window whose title matches; each wait is bounded.
ventana() {
  local id
  id=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -1)
  [[ -n $id ]] || { echo "no window titled /$1/ showed within 30 s" >&2; exit 1; }
  echo "$id"
}
# The window's own rectangle of the screen, into docs/<name>.png.
# At a scale other than 1 only the table is taken (principal@<scale>x).
capturar() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  [[ $escala == 1 || $2 == principal@* ]] || return 0
  eval "$(xdotool getwindowgeometry --shell "$1")"
  mkdir -p "$docs"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$docs/$2.png"
  echo "wrote $docs/$2.png"
}
# A click at client point x, y of a window.
pulsar() {
  xdotool mousemove --window "$1" $(($2 * escala)) $(($3 * escala)) click "${4:-1}"
  sleep 0.3
}

# " &Nuevo" and two players' names, Ana and Beto, typed in the start dialog,
# whose window is left in $comenzar; the caller starts the game. With
# "sin-avisos", "Activar Mensajes" is turned off first: no boxes to dismiss.
nombrar_ana_y_beto() {
  if [[ ${1:-} == sin-avisos ]]; then pulsar "$principal" 194 272; fi
  pulsar "$principal" 52 20          # " &Nuevo"
  comenzar=$(ventana 'Comenzar el Juego')
  pulsar "$comenzar" 250 52          # Jug1: the focus goes back from here to the count list
  xdotool key shift+Tab shift+Tab Home Tab Tab
  xdotool type --delay 60 'Ana'
  xdotool key Tab
  xdotool type --delay 60 'Beto'
}

principal=$(ventana "^Quintara $(sed 's/\./\\./g' "$build/version")\$")
sleep 1
