#!/usr/bin/env bash
# Builds the project a second time with AddressSanitizer and UBSan and runs its
# tests there. Any finding fails the run.
# Usage: tools/sanitizadores.sh [BUILD_DIR]   (default: build-san)
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$raiz/build-san}
banderas="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$banderas" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DQUINTARA_BENCH=OFF -DQUINTARA_FUZZ=OFF >/dev/null
# The artwork generator runs during the build: Qt's lifetime allocations again.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$dir" -j"$(nproc)"
cd "$dir"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The game's own code is checked for leaks too.
ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j"$(nproc)" -L logica
# Leak checks off for the windows: Qt, fontconfig and the platform plugin keep
# allocations for the life of the process, which would drown any real finding.
ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j"$(nproc)" -LE 'logica|instalacion'
