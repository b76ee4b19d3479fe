#!/bin/sh
# Start-up time and memory of the game against a bare Qt window, on a virtual
# display of its own. Usage: bench/arranque.sh BUILD_DIR [RUNS]
set -eu
build=$(cd "${1:?usage: $0 BUILD_DIR [RUNS]}" && pwd)
exec "$(dirname "$0")/../tools/pantalla-virtual.sh" "$build/bench/quintara_bench_arranque" "$build" "${2:-11}"
