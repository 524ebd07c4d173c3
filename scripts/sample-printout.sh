#!/usr/bin/env bash
# Prints the drawing layer's sample page to PDF and PNG, for looking at.
#   scripts/sample-printout.sh [output prefix, default build/sample-printout/sample]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DIALVEX_BUILD_DIR:-$root/build}
prefix=${1:-$build/sample-printout/sample}
"$root/scripts/build.sh" >/dev/null
mkdir -p "$(dirname "$prefix")"
"$build/platform/draw/draw_sample_printout" "$prefix"
