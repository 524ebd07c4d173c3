# Sourced by the fuzz scripts: configures build-fuzz/ once for every fuzzer
# (clang with the address, undefined-behaviour and leak sanitizers) and
# builds the one target asked for. Sets $root and $build, and exports what
# the sanitized programs need to run.
#   fuzz_build TARGET
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${DIALVEX_FUZZ_BUILD_DIR:-$root/build-fuzz}

fuzz_build() {
  DIALVEX_WITH_FUZZ=1 "$root/scripts/install-deps.sh"
  if ! command -v clang++ >/dev/null; then
    echo "The fuzzers need clang, which is not installed and could not be installed here." >&2
    exit 1
  fi
  # LOCADEX is a shared library that must resolve every symbol when it is
  # linked, so the sanitizers' run time is the shared one, for it and the
  # fuzzers alike.
  local sanitizers="-fsanitize=address,undefined -fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined -DFUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_C_FLAGS="$sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined -shared-libasan" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined -shared-libasan" \
    -DDIALVEX_BUILD_TESTS=OFF -DDIALVEX_BUILD_FUZZERS=ON >/dev/null
  # The build runs its own tools (the ZIP table generator), built the same way.
  local runtime
  runtime=$(dirname "$(clang++ -print-file-name=libclang_rt.asan-x86_64.so)")
  export LD_LIBRARY_PATH="$runtime${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
  export ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0
  cmake --build "$build" -j6 --target "$1"
  mkdir -p "$build/artifacts"
}
