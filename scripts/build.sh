#!/usr/bin/env bash
# Configures and builds into build/ (or $KORBAL_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/compiler-cache.sh
build_dir=${KORBAL_BUILD_DIR:-build}
# KORBAL_WARNINGS_AS_ERRORS=ON in the environment (scripts/test.sh sets it) fails on any warning.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORBAL_BUILD_BENCHMARKS=ON \
    ${KORBAL_WARNINGS_AS_ERRORS:+-DKORBAL_WARNINGS_AS_ERRORS=$KORBAL_WARNINGS_AS_ERRORS} "$@" >/dev/null
cmake --build "$build_dir"
