#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# Each GUI test runs under an X server of its own (Xvfb), started for it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DIALVEX_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DDIALVEX_BUILD_TESTS=ON

cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
