#!/bin/sh
# Start-up time of the game against a bare Qt window on a headless Wayland
# compositor of its own, natively or through its XWayland.
# Usage: bench/arranque_wayland.sh BUILD_DIR [wayland|xcb] [RUNS]
set -eu
build=$(cd "${1:?usage: $0 BUILD_DIR [wayland|xcb] [RUNS]}" && pwd)
shift
exec "$(dirname "$0")/../tools/wayland-virtual.sh" \
  /usr/bin/python3 "$(dirname "$0")/arranque_wayland.py" "$build" "$@"
