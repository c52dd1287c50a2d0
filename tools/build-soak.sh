#!/usr/bin/env bash
# What the long checks (soak.sh, match.sh) share: the test packages, chess.js
# for the oracle, and a Release build of the given targets in build-soak.
#
# Usage: tools/build-soak.sh TARGET...
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh quick
bash tools/npm-deps.sh tests/oracle
cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-soak --target "$@"
