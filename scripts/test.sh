#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# GUI tests need an X server: one is started (Xvfb) when none is given.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DIALVEX_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DDIALVEX_BUILD_TESTS=ON

xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    export DISPLAY=":$n"
    break
  done
fi
export GDK_BACKEND=x11 NO_AT_BRIDGE=1
cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
