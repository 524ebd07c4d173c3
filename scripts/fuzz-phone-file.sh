#!/usr/bin/env bash
# Builds the phone book file fuzzer with clang (address, undefined-behaviour
# and leak sanitizers) in build-fuzz/ and runs it for a bounded number of
# executions and time.
#   scripts/fuzz-phone-file.sh [runs, default 10000000] [seconds, default 1800] [extra libFuzzer flags]
# Inputs that crash or leak land in build-fuzz/artifacts/; copy each into
# records/tests/data/phone-file-fuzz/ so the normal tests read it again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DIALVEX_FUZZ_BUILD_DIR:-$root/build-fuzz}
runs=${1:-10000000}
seconds=${2:-1800}
shift 2 || shift $# || true
DIALVEX_WITH_FUZZ=1 "$root/scripts/install-deps.sh"
# LOCADEX is a shared library that must resolve every symbol when it is
# linked, so the sanitizers' run time is the shared one, for it and the
# fuzzer alike.
sanitizers="-fsanitize=address,undefined -fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined -DFUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_C_FLAGS="$sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined -shared-libasan" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined -shared-libasan" \
  -DDIALVEX_BUILD_TESTS=OFF -DDIALVEX_BUILD_FUZZERS=ON >/dev/null
# The build runs its own tools (the ZIP table generator), built the same way.
runtime=$(dirname "$(clang++ -print-file-name=libclang_rt.asan-x86_64.so)")
export LD_LIBRARY_PATH="$runtime${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
cmake --build "$build" -j6 --target phone_file_fuzzer
corpus="$build/phone-file-corpus"
mkdir -p "$corpus" "$build/artifacts"
cp -n "$root"/records/fuzz/corpus/* "$corpus"/ 2>/dev/null || true
cp -n "$root"/records/tests/data/phone-file-fuzz/*.dat "$corpus"/ 2>/dev/null || true
cd "$build"
ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0 ./records/phone_file_fuzzer "$corpus" \
  -runs="$runs" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=20000 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1 "$@"
