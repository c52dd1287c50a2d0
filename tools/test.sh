#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test;
# then every unit test again under AddressSanitizer and UndefinedBehaviorSanitizer,
# the threaded tests under ThreadSanitizer, and each fuzz target for a short time.
# Each build and its test selection is a preset of CMakePresets.json (release,
# asan, tsan, fuzz, web; folders build-test*), so one step can be run by hand:
#   cmake --preset asan && cmake --build --preset asan && ctest --preset asan
#
# Usage: tools/test.sh [--quick]
#   --quick (or POCKET_TEST_QUICK=1): only the normal build and its tests.
#   POCKET_JOBS=N: at most N compilers and tests at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

quick="${POCKET_TEST_QUICK:-0}"
for argument in "$@"; do
  case "$argument" in
    --quick) quick=1 ;;
    *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
  esac
done

# POCKET_JOBS bounds the builds' and the tests' parallelism on a shared machine.
jobs="${POCKET_JOBS:-$(nproc)}"
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}"
step() { echo "== $* ($(date +%T))"; }

# The quick run prepares only what its one step needs.
if [ "$quick" = 1 ]; then bash tools/install-deps.sh quick; else bash tools/install-deps.sh test; fi
bash tools/npm-deps.sh tests/oracle

step "Layout of the sources (clang-format 14, .clang-format)"
bash tools/format-check.sh

step "Release build, warnings as errors, every test"
cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release -j "$jobs"

[ "$quick" = 1 ] && exit 0

step "Browser build (emscripten), its start-up and end-to-end tests in headless Chromium"
POCKET_WEB_BUILD="$PWD/build-test-web" POCKET_NATIVE_BUILD="$PWD/build-test" bash tools/web-test.sh

# Any sanitizer report fails its test.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

# The oracle checks drive whole programs from Node and the deepest perft counts
# five plies; both take minutes under a sanitizer and test nothing the unit
# tests do not, so they run in the Release build only.
step "AddressSanitizer and UndefinedBehaviorSanitizer: every unit test"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$jobs"

# The tests where a second thread runs: the computer's move on its worker in the
# engine and in the game's screens, the UCI session's search thread.
step "ThreadSanitizer: the threaded tests"
cmake --preset tsan >/dev/null
cmake --build --preset tsan
ctest --preset tsan -j "$jobs"
ctest --preset tsan-engine -j "$jobs"

step "libFuzzer: each target for ${POCKET_FUZZ_SECONDS:-30} s"
cmake --preset fuzz -DPOCKET_FUZZ_SECONDS="${POCKET_FUZZ_SECONDS:-30}" >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz -j "$jobs"
step "done"
