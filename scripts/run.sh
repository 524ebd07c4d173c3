#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
# Any arguments go to the program (the first names a phone book to open).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DIALVEX_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DDIALVEX_BUILD_TESTS=OFF
exec "$build/phonebook/dialvex" "$@"
