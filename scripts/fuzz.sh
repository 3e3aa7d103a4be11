#!/usr/bin/env bash
# Builds the fuzz target with clang and libFuzzer and runs it for a bounded number of inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DBENCH_FUZZ=ON -DBENCH_TESTS=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target fuzz_numericprefix
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build-fuzz/tests/fuzz_numericprefix -runs="${FUZZ_RUNS:-500000}" -max_len=128 "$work" tests/fuzz/corpus
