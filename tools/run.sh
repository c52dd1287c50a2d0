#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOCKET_BUILD_TESTS=OFF -DPOCKET_BUILD_BENCH=OFF >/dev/null
cmake --build build
exec ./build/bin/chess "$@"
