#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test;
# then every unit test again under AddressSanitizer and UndefinedBehaviorSanitizer,
# the threaded tests under ThreadSanitizer, and each fuzz target for a short time.
#
# Usage: tools/test.sh [--quick]
#   --quick (or POCKET_TEST_QUICK=1): only the normal build and its tests.
set -euo pipefail
cd "$(dirname "$0")/.."

quick="${POCKET_TEST_QUICK:-0}"
for argument in "$@"; do
  case "$argument" in
    --quick) quick=1 ;;
    *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
  esac
done

jobs="$(nproc)"
step() { echo "== $* ($(date +%T))"; }

# The quick run prepares only what its one step needs.
if [ "$quick" = 1 ]; then bash tools/install-deps.sh quick; else bash tools/install-deps.sh test; fi
bash tools/npm-deps.sh tests/oracle

step "Release build, warnings as errors, every test"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOCKET_WERROR=ON >/dev/null
cmake --build build-test
ctest --test-dir build-test --output-on-failure --timeout 900 -j "$jobs"

[ "$quick" = 1 ] && exit 0

step "Browser build (emscripten), its start-up and end-to-end tests in headless Chromium"
POCKET_WEB_BUILD="$PWD/build-test-web" bash tools/web-test.sh

# Any sanitizer report fails its test.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

# The oracle checks drive whole programs from Node and the deepest perft counts
# five plies; both take minutes under a sanitizer and test nothing the unit
# tests do not, so they run in the Release build only.
step "AddressSanitizer and UndefinedBehaviorSanitizer: every unit test"
cmake -S . -B build-test-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOCKET_SANITIZE=address \
  -DPOCKET_BUILD_BENCH=OFF >/dev/null
cmake --build build-test-asan --target engine_tests allocation_tests app_tests host_tests menus_tests frontend_tests \
  reliability_tests
ctest --test-dir build-test-asan --output-on-failure --timeout 900 -j "$jobs" -LE oracle -E '^PerftDeep\.'

# The tests where a second thread runs: the computer's move on its worker in the
# engine and in the game's screens, the UCI session's search thread.
step "ThreadSanitizer: the threaded tests"
cmake -S . -B build-test-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOCKET_SANITIZE=thread \
  -DPOCKET_BUILD_BENCH=OFF >/dev/null
cmake --build build-test-tsan --target engine_tests app_tests frontend_tests
ctest --test-dir build-test-tsan --output-on-failure --timeout 900 -j "$jobs" -L 'frontend|app'
ctest --test-dir build-test-tsan --output-on-failure --timeout 900 -j "$jobs" \
  -R '^(ComputerMoveThread|IterativeSearch|MoveTablesFirstUse)\.'

step "libFuzzer: each target for ${POCKET_FUZZ_SECONDS:-30} s"
cmake -S . -B build-test-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPOCKET_FUZZ=ON -DPOCKET_FUZZ_SECONDS="${POCKET_FUZZ_SECONDS:-30}" -DPOCKET_SANITIZE=address \
  -DPOCKET_BUILD_TESTS=OFF -DPOCKET_BUILD_BENCH=OFF >/dev/null
cmake --build build-test-fuzz --target fuzzers
ctest --test-dir build-test-fuzz --output-on-failure -j "$jobs" -L fuzz
step "done"
