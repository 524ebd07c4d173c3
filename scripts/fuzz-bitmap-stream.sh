#!/usr/bin/env bash
# Builds the bitmap stream fuzzer in build-fuzz/ (scripts/lib/fuzz-build.sh)
# and runs it for a bounded time.
#   scripts/fuzz-bitmap-stream.sh [seconds, default 600] [extra libFuzzer flags]
#   e.g. scripts/fuzz-bitmap-stream.sh 900 -jobs=6 -workers=6
# With -jobs each worker's log and final figures are build-fuzz/fuzz-N.log.
# Crashing inputs land in build-fuzz/artifacts/; copy each into
# foundation/tests/data/bitmap-fuzz/ so the normal tests read it again.
source "$(dirname "$0")/lib/fuzz-build.sh"
seconds=${1:-600}
shift || true
fuzz_build bitmap_stream_fuzzer
corpus="$build/corpus"
mkdir -p "$corpus"
cp -n "$root"/foundation/fuzz/corpus/* "$corpus"/ 2>/dev/null || true
cp -n "$root"/foundation/tests/data/bitmap-fuzz/*.bmp "$corpus"/ 2>/dev/null || true
cd "$build"
./foundation/bitmap_stream_fuzzer "$corpus" \
  -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=300000 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1 "$@"
