#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or $KORBAL_FUZZ_BUILD_DIR) and
# fuzzes each for SECONDS (default 600), as many at a time as there are cores.
# Usage: fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/compiler-cache.sh
seconds=${1:-600}
build_dir=${KORBAL_FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DKORBAL_BUILD_FUZZERS=ON -DKORBAL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir" --target korbal_fuzzers
KORBAL_FUZZ_SECONDS=$seconds ctest --test-dir "$build_dir" -R '^fuzz\.' -j "$(nproc)" \
    --output-on-failure --timeout $((seconds + 120))
for log in "$build_dir"/fuzz/*/fuzz.log; do
    echo "$(basename "$(dirname "$log")"): $(grep -E '^Done [0-9]+ runs' "$log")"
done
