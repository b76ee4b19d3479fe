#!/usr/bin/env bash
# Builds the project a second time with AddressSanitizer and UBSan and runs its
# tests there. Any finding fails the run. Optimised a little (-O1, as the
# sanitizers' own documentation advises), with assertions and debugging
# information kept (a Debug build type): its tests then take a fraction of
# their time unoptimised, and a fault of each kind planted in a small program
# must still be reported (tests/sanitizadores/). The pictures come from the main
# build folder when there is one, brought up to date first: the artwork
# generator is a build tool that no sanitizer looks into, so it is neither
# compiled nor run a second time.
# Usage: tools/sanitizadores.sh [BUILD_DIR [PICTURES_FROM]]   (defaults: build-san, build)
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$raiz/build-san}
arte=${2:-$raiz/build}
# shellcheck source=tools/fases.sh
source "$raiz/tools/fases.sh"
banderas="-O1 -g -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

de_arte=(-DQUINTARA_ARTE_DE=)
if grep -qsx "CMAKE_HOME_DIRECTORY:INTERNAL=$raiz" "$arte/CMakeCache.txt"; then
  arte=$(cd "$arte" && pwd)
  fase "pictures, in $(basename "$arte")" \
    cmake --build "$arte" -j"$(nproc)" --target quintara_arte quintara_datos
  de_arte=(-DQUINTARA_ARTE_DE="$arte")
fi
fase "sanitizers: configure" \
  cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$banderas" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DQUINTARA_BENCH=OFF -DQUINTARA_FUZZ=OFF "${de_arte[@]}" >/dev/null
# Without a main build the artwork generator runs during this one: Qt's
# lifetime allocations again.
fase "sanitizers: build" env ASAN_OPTIONS=detect_leaks=0 cmake --build "$dir" -j"$(nproc)"
cd "$dir"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leak checks off but for the logic tests, which turn them on for themselves
# (tests/logic/CMakeLists.txt): Qt, fontconfig and the platform plugin keep
# allocations for the life of the process, which would drown any real finding.
# All in one run, so that the long tests of each kind overlap.
fase "sanitizers: tests" \
  env ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j"$(nproc)" -LE instalacion
