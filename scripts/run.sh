#!/usr/bin/env bash
# Installs what is missing, builds, and runs Korbal with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh >/dev/null
exec "${KORBAL_BUILD_DIR:-build}/src/app/korbal" "$@"
