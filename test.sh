#!/usr/bin/env bash
# Builds and runs every test headless, ending with CTest's summary.
#   ./test.sh             the normal build, warnings as errors
#   ./test.sh --sanitize  the same suite built by clang with AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --tests

dir=build-test
# The benchmarks are built too, so that they keep compiling; they run only from benchmarks/run.sh.
options=(-DBENCH_WERROR=ON -DBENCH_BENCHMARKS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo)
fresh=()
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-asan
    clangxx=$(command -v clang++)
    options+=(-DBENCH_SANITIZE=ON -DCMAKE_CXX_COMPILER="$clangxx")
    # A build-asan that another compiler configured is configured afresh: CMake keeps a
    # directory's first compiler.
    if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$clangxx" "$dir/CMakeCache.txt"; then
        fresh=(--fresh)
    fi
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake "${fresh[@]}" -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$dir"
cd "$dir"
ctest --output-on-failure -j "$(nproc)"
