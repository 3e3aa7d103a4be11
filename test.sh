#!/usr/bin/env bash
# Builds and runs every test headless, ending with CTest's summary.
#   ./test.sh             the normal build, warnings as errors
#   ./test.sh --sanitize  the same suite built with AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --tests

dir=build-test
options=(-DBENCH_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-asan
    options+=(-DBENCH_SANITIZE=ON)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$dir"
cd "$dir"
ctest --output-on-failure -j "$(nproc)"
