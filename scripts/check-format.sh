#!/usr/bin/env bash
# Fails, naming each file, when a C++ source of the project differs from the committed
# .clang-format. Fix with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard -- \
    'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
    'fuzz/*.cpp' 'fuzz/*.h')
# One process for all files; each difference is reported as FILE:LINE:COLUMN: error: ...
if report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
    echo "Formatting: all ${#files[@]} sources match .clang-format"
    exit 0
fi
mapfile -t unformatted < <(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' <<<"$report" | sort -u)
[ ${#unformatted[@]} -ne 0 ] || { echo "$report" >&2; exit 1; }
echo "These files differ from the committed .clang-format:" >&2
printf '  %s\n' "${unformatted[@]}" >&2
echo "Format them with: clang-format -i ${unformatted[*]}" >&2
exit 1
