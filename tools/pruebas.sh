#!/usr/bin/env bash
# The README's test command: installs what is missing, builds everything in
# build/ and runs every test there, then builds the project again with
# AddressSanitizer and UBSan in build-san/ and runs the tests there
# (tools/sanitizadores.sh). At the end, also after a failure, it prints how
# long each phase took.
#   tools/pruebas.sh
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
cd "$raiz"
# shellcheck source=tools/fases.sh
source tools/fases.sh

fase "packages" bash tools/dependencias.sh
fase "configure" cmake -S . -B build
fase "build" cmake --build build -j"$(nproc)"
fase "tests" ctest --test-dir build --output-on-failure -j"$(nproc)"
bash tools/sanitizadores.sh
