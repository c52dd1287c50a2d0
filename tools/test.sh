#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh test
(cd tests/oracle && npm ci --no-audit --no-fund --silent)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOCKET_WERROR=ON >/dev/null
cmake --build build-test
ctest --test-dir build-test --output-on-failure --timeout 900 -j "$(nproc)"
