#!/bin/sh
# CPU the game uses while nobody touches it, on a virtual display of its own.
# Usage: bench/reposo.sh BUILD_DIR
set -eu
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
exec "$(dirname "$0")/../tools/pantalla-virtual.sh" "$build/bench/quintara_bench_reposo" "$build"
