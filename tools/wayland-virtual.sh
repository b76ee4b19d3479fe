#!/usr/bin/env bash
# Runs a command inside a headless Wayland compositor of its own (sway, with
# its XWayland) and stops the compositor after it. The compositor's sockets
# live in a folder made for this run, so no two of these, nor anyone's
# desktop on the machine, can be given the same Wayland socket; XWayland picks
# a free X display number itself. sway refuses to run as root: run as root,
# the compositor runs as an unprivileged user (WAYLAND_USUARIO, nobody by
# default), and the command stays root's, which reaches the user's sockets
# and is let into XWayland.
#   tools/wayland-virtual.sh [--] COMMAND [ARGS...]
# The command runs with WAYLAND_DISPLAY (a full path to the socket), SWAYSOCK
# (the compositor's control socket, for swaymsg) and DISPLAY (its XWayland)
# set, and with keys typed by `wtype`, screenshots by `grim`. The screen is
# 1280 x 1024, like the virtual X displays'. The script's exit status is the
# command's.
set -euo pipefail
[[ ${1:-} == -- ]] && shift
(($#)) || { echo "usage: $0 [--] COMMAND [ARGS...]" >&2; exit 2; }

# Seconds the compositor may take to start on a loaded machine.
espera=${WAYLAND_ESPERA:-60}
tmp=$(mktemp -d -t wayland-virtual.XXXXXX)
chmod 755 "$tmp"
runtime=$tmp/runtime
mkdir -m 700 "$runtime"
como=()
if [[ $(id -u) == 0 ]]; then
  usuario=${WAYLAND_USUARIO:-nobody}
  chown "$usuario" "$runtime"
  como=(runuser -u "$usuario" --)
fi
sway_pid=
parar() {
  if [[ -n $sway_pid ]]; then
    kill "$sway_pid" 2>/dev/null || true
    # Bounded: a compositor that ignores TERM is killed.
    for _ in $(seq 50); do kill -0 "$sway_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$sway_pid" 2>/dev/null || true
    wait "$sway_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap parar EXIT

# The compositor says, once its outputs and XWayland's socket are up, where
# to reach it: the exec line runs when the configuration is read.
cat >"$tmp/config" <<EOF
output HEADLESS-1 mode 1280x1024 position 0 0
xwayland enable
focus_on_window_activation focus
exec echo "\$WAYLAND_DISPLAY \$DISPLAY \$SWAYSOCK" >$runtime/listo.tmp && mv $runtime/listo.tmp $runtime/listo
EOF
chmod 644 "$tmp/config"

# The compositor also gets TERM if this script is killed outright (a test's
# time-out), so that none outlives the command it was started for.
setpriv --pdeathsig TERM "${como[@]}" env -i PATH="$PATH" HOME="$runtime" \
  XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless WLR_RENDERER=pixman \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS=1 \
  setpriv --pdeathsig TERM sway --config "$tmp/config" >"$tmp/sway.log" 2>&1 &
sway_pid=$!
limite=$((SECONDS + espera))
until [[ -s $runtime/listo ]]; do
  if ! kill -0 "$sway_pid" 2>/dev/null; then
    echo "FAIL: sway ended before it said where to reach it; its output:" >&2
    sed 's/^/  /' "$tmp/sway.log" >&2
    exit 1
  fi
  if ((SECONDS >= limite)); then
    echo "FAIL: sway did not say where to reach it within $espera s; its output:" >&2
    sed 's/^/  /' "$tmp/sway.log" >&2
    exit 1
  fi
  sleep 0.05
done
read -r socket pantalla control <"$runtime/listo"
[[ -n $socket && -n $control ]] || { echo "FAIL: sway said '$socket $pantalla $control'" >&2; exit 1; }
[[ $socket == /* ]] || socket=$runtime/$socket
export WAYLAND_DISPLAY=$socket SWAYSOCK=$control
unset XAUTHORITY
if [[ -n $pantalla ]]; then
  export DISPLAY=$pantalla
  # XWayland lets in only its own user: root's clients too, once it is up
  # (the first client starts it).
  if ((${#como[@]})); then
    timeout "$espera" "${como[@]}" env DISPLAY="$DISPLAY" xhost +si:localuser:root >/dev/null ||
      { echo "FAIL: XWayland on $DISPLAY did not let root's clients in within $espera s" >&2; exit 1; }
  fi
else
  unset DISPLAY
fi
estado=0
"$@" || estado=$?
exit "$estado"
