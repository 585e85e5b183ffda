#!/usr/bin/env bash
# Fuzzes one target for $KORBAL_FUZZ_SECONDS (default 30). New inputs go to WORK/corpus; a crash,
# leak, hang, undefined behaviour or failed property leaves its input in WORK and fails.
# Usage: run_target.sh EXECUTABLE WORK "LIBFUZZER OPTIONS" SEED_DIR...
set -euo pipefail
exe=$1 work=$2 options=$3
shift 3
mkdir -p "$work/corpus"
log=$work/fuzz.log
# shellcheck disable=SC2086 # the options are separate words
if ! "$exe" -max_total_time="${KORBAL_FUZZ_SECONDS:-30}" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/" $options "$work/corpus" "$@" >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "the input that failed is in $work"
    exit 1
fi
grep -E '^Done [0-9]+ runs' "$log"
