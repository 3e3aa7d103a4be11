#!/usr/bin/env bash
# Builds and starts one bench: ./run.sh wirebench   or   ./run.sh dielbench
set -euo pipefail
cd "$(dirname "$0")"
program=${1:-wirebench}
case "$program" in
    wirebench | dielbench) ;;
    *) echo "usage: ./run.sh wirebench   or   ./run.sh dielbench" >&2; exit 2 ;;
esac
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBENCH_TESTS=OFF >/dev/null
cmake --build build --target "$program"
exec "build/$program/$program"
