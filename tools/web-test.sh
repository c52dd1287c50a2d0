#!/usr/bin/env bash
# Builds the browser version, holds what a phone downloads under 400 KB as
# Brotli, and checks it in headless Chromium (Debian's chromium, driven by
# playwright-core from web/test): the strong search on the page's worker
# against the native one (the same moves), the start-up check, then
# the end-to-end games as a phone and a desktop and the small-phone layouts,
# two tabs sharing the store, the notices when the store fails, the
# accessibility tree, buttons pressed faster than the game answers, the move
# list with the captured pieces, the clock, the library, a review and the puzzles.
#   tools/web-test.sh [OUT_DIR]     (screenshots; default <build>/screenshots)
# The build folder is $POCKET_WEB_BUILD (default build-web); the native build
# with chess-move-bench, built from the same sources, is $POCKET_NATIVE_BUILD
# (default build when it has one, else build-test).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export POCKET_WEB_BUILD=${POCKET_WEB_BUILD:-"$root/build-web"}
native=${POCKET_NATIVE_BUILD:-}
if [ -z "$native" ]; then
  native="$root/build"
  [ -x "$native/bin/chess-move-bench" ] || native="$root/build-test"
fi
out=${1:-"$POCKET_WEB_BUILD/screenshots"}

# The build's own output only when it fails: the compiler's errors are on its standard output.
build_log=$(mktemp)
if ! bash "$root/tools/web-build.sh" >"$build_log" 2>&1; then
  cat "$build_log" >&2
  rm -f "$build_log"
  echo "web-test: the browser build failed" >&2
  exit 1
fi
rm -f "$build_log"
node "$root/web/test/size.mjs" "$POCKET_WEB_BUILD/site" 400
bash "$root/tools/npm-deps.sh" "$root/web/test"

log=$(mktemp)
python3 "$root/tools/serve-web" "$POCKET_WEB_BUILD/site" --port 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$log"' EXIT
url=""
for _ in $(seq 100); do
  url=$(grep -o 'http://[0-9.:]*/' "$log" || true)
  [ -n "$url" ] && break
  sleep 0.1
done
[ -n "$url" ] || { echo "web-test: the server did not start" >&2; cat "$log" >&2; exit 1; }

# A few thousand nodes a position: the same search, not its speed (node web/test/bench.mjs URL strong times it).
if [ -x "$native/bin/chess-move-bench" ]; then
  node "$root/web/test/bench.mjs" "$url" strong:20000 "$native/bin/chess-move-bench" | tail -n 1
else
  echo "web-test: no $native/bin/chess-move-bench (POCKET_NATIVE_BUILD): the browser's search is not compared" >&2
  exit 1
fi
node "$root/web/test/smoke.mjs" "$url" "$out"
node "$root/web/test/e2e.mjs" "$url" "$out"
node "$root/web/test/tabs.mjs" "$url" "$out"
node "$root/web/test/storage.mjs" "$url" "$out"
node "$root/web/test/a11y.mjs" "$url" "$out"
node "$root/web/test/double-press.mjs" "$url" "$out"
node "$root/web/test/quick-presses.mjs" "$url" "$out"
node "$root/web/test/names.mjs" "$url" "$out"
node "$root/web/test/movelist.mjs" "$url" "$out"
node "$root/web/test/clock.mjs" "$url" "$out"
node "$root/web/test/library.mjs" "$url" "$out"
node "$root/web/test/review.mjs" "$url" "$out"
node "$root/web/test/review-a11y.mjs" "$url" "$out"
bash "$root/tools/npm-deps.sh" "$root/tests/oracle" >/dev/null
node "$root/web/test/puzzles.mjs" "$url" "$out"
