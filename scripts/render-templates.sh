#!/usr/bin/env bash
# Renders every dialog template to a PNG, so a person can look at each
# dialog: the program's own templates and those of the tests.
#   scripts/render-templates.sh [OUTDIR]    (default: build/templates)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DIALVEX_BUILD_DIR:-$root/build}
out=${1:-$build/templates}
mkdir -p "$out"
"$root/scripts/build.sh" >/dev/null
mapfile -t files < <(cd "$root" && find platform appframe dataframe records printing phonebook \
                       -name '*.res' -not -path '*/build*' 2>/dev/null | sort | sed "s|^|$root/|")
[ ${#files[@]} -gt 0 ] || { echo "no resource files"; exit 0; }
# Without a display of the caller's, an X server of its own.
launcher=()
[ -n "${DISPLAY:-}" ] || launcher=("$root/cmake/own-display.sh")
GDK_BACKEND=x11 NO_AT_BRIDGE=1 "${launcher[@]}" \
  "$build/platform/window/dialvex_render_templates" "$out" "${files[@]}"
