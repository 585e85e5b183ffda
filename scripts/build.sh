#!/usr/bin/env bash
# Configures and builds into build/ (or $KORBAL_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/compiler-cache.sh
build_dir=${KORBAL_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORBAL_BUILD_BENCHMARKS=ON "$@" >/dev/null
cmake --build "$build_dir"
