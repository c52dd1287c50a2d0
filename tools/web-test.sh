#!/usr/bin/env bash
# Builds the browser version and checks it in headless Chromium (Debian's
# chromium, driven by playwright-core from web/test): the start-up check, then
# the end-to-end games as a phone and a desktop and the small-phone layouts,
# two tabs sharing the store, the notices when the store fails, the
# accessibility tree, the move list with the captured pieces, the clock and
# the library.
#   tools/web-test.sh [OUT_DIR]     (screenshots; default <build>/screenshots)
# The build folder is $POCKET_WEB_BUILD (default build-web).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export POCKET_WEB_BUILD=${POCKET_WEB_BUILD:-"$root/build-web"}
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

node "$root/web/test/smoke.mjs" "$url" "$out"
node "$root/web/test/e2e.mjs" "$url" "$out"
node "$root/web/test/tabs.mjs" "$url" "$out"
node "$root/web/test/storage.mjs" "$url" "$out"
node "$root/web/test/a11y.mjs" "$url" "$out"
node "$root/web/test/names.mjs" "$url" "$out"
node "$root/web/test/movelist.mjs" "$url" "$out"
node "$root/web/test/clock.mjs" "$url" "$out"
node "$root/web/test/library.mjs" "$url" "$out"
node "$root/web/test/review.mjs" "$url" "$out"
bash "$root/tools/npm-deps.sh" "$root/tests/oracle" >/dev/null
node "$root/web/test/puzzles.mjs" "$url" "$out"
