#!/usr/bin/env bash
# Builds the bitmap stream fuzzer with clang (address and undefined-behaviour
# sanitizers) in build-fuzz/ and runs it for a bounded time.
#   scripts/fuzz-bitmap-stream.sh [seconds, default 600] [extra libFuzzer flags]
#   e.g. scripts/fuzz-bitmap-stream.sh 900 -jobs=6 -workers=6
# With -jobs each worker's log and final figures are build-fuzz/fuzz-N.log.
# Crashing inputs land in build-fuzz/artifacts/; copy each into
# foundation/tests/data/bitmap-fuzz/ so the normal tests read it again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DIALVEX_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-600}
shift || true
DIALVEX_WITH_FUZZ=1 "$root/scripts/install-deps.sh"
sanitizers="-fsanitize=address,undefined -fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined -DFUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_C_FLAGS="$sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DDIALVEX_BUILD_TESTS=OFF -DDIALVEX_BUILD_FUZZERS=ON >/dev/null
cmake --build "$build" -j6 --target bitmap_stream_fuzzer
corpus="$build/corpus"
mkdir -p "$corpus" "$build/artifacts"
cp -n "$root"/foundation/fuzz/corpus/* "$corpus"/ 2>/dev/null || true
cp -n "$root"/foundation/tests/data/bitmap-fuzz/*.bmp "$corpus"/ 2>/dev/null || true
cd "$build"
ASAN_OPTIONS=detect_leaks=1 ./foundation/bitmap_stream_fuzzer "$corpus" \
  -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=300000 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1 "$@"
