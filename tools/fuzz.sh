#!/usr/bin/env bash
# Builds the game's fuzz target with clang and runs it for a bounded time.
# Usage: tools/fuzz.sh BUILD_DIR SECONDS
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:?build folder}
segundos=${2:-60}
cmake -S "$raiz/tests/fuzz" -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j"$(nproc)" >/dev/null
mkdir -p "$dir/corpus"
cd "$dir"
./partida_fuzz -max_total_time="$segundos" -max_len=4096 -print_final_stats=1 corpus
