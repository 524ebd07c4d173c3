#!/usr/bin/env bash
# Builds LOCADEX's benchmark (Release) and runs it side by side with the npm
# package zipcodes 8.0.0 on node, printing the ratio of the rates. Installs
# node and npm when missing, and the package into a cache folder outside
# the repository; where node cannot be installed, LOCADEX is measured
# alone. Not run by CI.
#
# Extra arguments go to the benchmark (e.g. --benchmark_filter=LOCADEX).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${DIALVEX_BENCH_BUILD_DIR:-$root/build-bench}
peer=${LOCADEX_PEER_PREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/dialvex/zipcodes-peer}

if command -v node >/dev/null && command -v npm >/dev/null; then
  "$root/scripts/install-deps.sh"
else
  DIALVEX_WITH_NODE=1 "$root/scripts/install-deps.sh"
fi
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "node and npm could not be installed: LOCADEX is measured without its peer." >&2
  peer=""
  unset LOCADEX_PEER_PREFIX
elif [ ! -f "$peer/node_modules/zipcodes/package.json" ]; then
  mkdir -p "$peer"
  npm install --prefix "$peer" --no-save --no-audit --no-fund --ignore-scripts zipcodes@8.0.0
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DDIALVEX_BUILD_TESTS=OFF -DDIALVEX_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j6 --target zipcodes_benchmark
if [ -n "$peer" ]; then export LOCADEX_PEER_PREFIX="$peer"; fi
"$build/zipcodes/zipcodes_benchmark" "$@"
