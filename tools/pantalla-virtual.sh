#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and stops the display
# after it. The server picks a free display number itself and says which
# (Xvfb -displayfd), so no two of these, nor anyone else's X servers on the
# machine, can ever be given the same one; a number chosen beforehand (a fixed
# :99, or xvfb-run -a's guess) can be taken by another server in the moment
# between the choice and the start. And it never resets: by default an X
# server resets whenever its last client leaves, and refuses the clients that
# connect meanwhile ("could not connect to display"), as the game did when it
# started just after a short-lived client (the accessibility bus's launcher,
# xdotool) had left: 7 runs in 100 of a burst of short clients here, none
# with -noreset.
#   tools/pantalla-virtual.sh [-s "Xvfb options"] [--] COMMAND [ARGS...]
# The command runs with DISPLAY set and XAUTHORITY naming no cookies; the script's exit
# status is the command's. -s adds options to the server's (e.g. "-screen 0
# 1024x768x24"); with none, Xvfb's own screen (1280x1024, 24 bits).
set -euo pipefail

opciones=()
while (($#)); do
  case $1 in
    -s) read -ra extra <<<"${2:?-s needs the server options}"; opciones+=("${extra[@]}"); shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
(($#)) || { echo "usage: $0 [-s \"Xvfb options\"] [--] COMMAND [ARGS...]" >&2; exit 2; }

# Seconds the server may take to start on a loaded machine; times the tests'
# factor for a slow machine (tests/CMakeLists.txt).
espera=$(awk -v s="${PANTALLA_ESPERA:-30}" -v f="${QUINTARA_ESPERA:-1}" 'BEGIN { printf "%d", s * f + 0.5 }')
tmp=$(mktemp -d -t pantalla-virtual.XXXXXX)
xvfb=
parar() {
  if [[ -n $xvfb ]]; then
    kill "$xvfb" 2>/dev/null || true
    # Bounded: a server that ignores TERM is killed.
    for _ in $(seq 50); do kill -0 "$xvfb" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap parar EXIT

# The server also gets TERM if this script is killed outright (a test's
# time-out), so that no display outlives the command it was started for.
setpriv --pdeathsig TERM Xvfb -displayfd 3 -nolisten tcp -noreset "${opciones[@]}" \
  3>"$tmp/numero" >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
# The number is written, in one line, once the server takes connections.
limite=$((SECONDS + espera))
until [[ -s $tmp/numero ]]; do
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "FAIL: Xvfb ended before it gave a display number; its output:" >&2
    sed 's/^/  /' "$tmp/xvfb.log" >&2
    exit 1
  fi
  if ((SECONDS >= limite)); then
    echo "FAIL: Xvfb gave no display number within $espera s; its output:" >&2
    sed 's/^/  /' "$tmp/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
read -r numero <"$tmp/numero"
[[ $numero =~ ^[0-9]+$ ]] || { echo "FAIL: Xvfb gave '$numero' for a display number" >&2; exit 1; }
export DISPLAY=:$numero
# No cookie was made for this server (it takes any local client), and one
# left in ~/.Xauthority from another server of that number would be refused.
export XAUTHORITY=$tmp/sin-cookies
estado=0
"$@" || estado=$?
exit "$estado"
