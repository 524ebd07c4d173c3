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
files=$(cd "$root" && find phonebook/resources platform appframe dataframe records printing phonebook \
          -name '*.res' -not -path '*/build*' 2>/dev/null | sort -u | sed "s|^|$root/|" || true)
[ -n "$files" ] || { echo "no resource files"; exit 0; }
run() { GDK_BACKEND=x11 NO_AT_BRIDGE=1 "$build/platform/window/dialvex_render_templates" "$out" $files; }
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f run); build='$build' out='$out' files='$files' run"
else
  run
fi
