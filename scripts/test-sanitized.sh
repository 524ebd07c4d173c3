#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers into
# build-asan/ (or $DIALVEX_ASAN_BUILD_DIR) and runs every test there. Any
# finding fails the test that made it; the test programs carry their
# sanitizer settings (cmake/SanitizerOptions.cpp), so ctest can be run in
# build-asan/ by hand as well. Extra arguments go to ctest (e.g. -R Person).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DIALVEX_ASAN_BUILD_DIR:-$root/build-asan}
"$root/scripts/install-deps.sh"
DIALVEX_BUILD_DIR="$build" "$root/scripts/build.sh" -DDIALVEX_BUILD_TESTS=ON -DDIALVEX_SANITIZE=ON

cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
