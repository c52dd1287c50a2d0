#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
# The build folder is `build`, with the unit tests and the benches, so that the
# README's `ctest --test-dir build` and `build/bin/chess-bench` work after it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh quick
bash tools/npm-deps.sh tests/oracle
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOCKET_BUILD_TESTS=ON -DPOCKET_BUILD_BENCH=ON >/dev/null
cmake --build build
exec ./build/bin/chess "$@"
