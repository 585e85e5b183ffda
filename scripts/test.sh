#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with every warning an error, runs
# every test (and clang-tidy with KORBAL_TIDY=1); then builds again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test under them, and fuzzes each file reader.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KORBAL_BUILD_DIR:-build}
export KORBAL_WARNINGS_AS_ERRORS=ON
./scripts/install-deps.sh
./scripts/check-format.sh
./scripts/build.sh
# clang-tidy is not yet clean over the whole tree; run it on request until it is.
if [[ ${KORBAL_TIDY:-0} == 1 ]]; then
    ./scripts/tidy.py "$build_dir"
fi
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
# Debug: quicker to compile than an optimised build; the benchmarks would only slow it down.
KORBAL_BUILD_DIR=$build_dir-sanitize ./scripts/build.sh -DCMAKE_BUILD_TYPE=Debug \
    -DKORBAL_SANITIZE=ON -DKORBAL_BUILD_BENCHMARKS=OFF
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir "$build_dir-sanitize" --output-on-failure \
    -j "$(nproc)"
# The fuzz build (clang) shows the same warnings but does not stop on them: the two GCC builds
# above are the ones held to no warning.
KORBAL_FUZZ_BUILD_DIR=$build_dir-fuzz ./fuzz/run.sh "${KORBAL_FUZZ_SECONDS:-30}"
