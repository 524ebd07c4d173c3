#!/usr/bin/env bash
# Builds the phone book file fuzzer in build-fuzz/ (scripts/lib/fuzz-build.sh)
# and runs it for a bounded number of executions and time.
#   scripts/fuzz-phone-file.sh [runs, default 10000000] [seconds, default 1800] [extra libFuzzer flags]
# Inputs that crash or leak land in build-fuzz/artifacts/; copy each into
# records/tests/data/phone-file-fuzz/ so the normal tests read it again.
source "$(dirname "$0")/lib/fuzz-build.sh"
runs=${1:-10000000}
seconds=${2:-1800}
shift 2 || shift $# || true
fuzz_build phone_file_fuzzer
corpus="$build/phone-file-corpus"
mkdir -p "$corpus"
cp -n "$root"/records/fuzz/corpus/* "$corpus"/ 2>/dev/null || true
cp -n "$root"/records/tests/data/phone-file-fuzz/*.dat "$corpus"/ 2>/dev/null || true
cd "$build"
./records/phone_file_fuzzer "$corpus" \
  -runs="$runs" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=20000 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1 "$@"
