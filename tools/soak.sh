#!/usr/bin/env bash
# The long soak: 200 games of the engine against itself at depth 3 and 20 at
# depth 5, each series in one process, every move checked with chess.js, the
# memory outside the hash tables watched from the first game to the last, and
# every game text read back by pgn-extract. Prints the figures.
#
# Usage: tools/soak.sh [games at depth 3] [games at depth 5]
set -euo pipefail
cd "$(dirname "$0")/.."

games3="${1:-200}"
games5="${2:-20}"
bash tools/build-soak.sh chess-selfplay

program="$PWD/build-soak/bin/chess-selfplay"
texts="$(mktemp -d)"
trap 'rm -rf "$texts"' EXIT
logs="build-soak/soak"
mkdir -p "$logs"

run() {
  local depth="$1" games="$2"
  node tests/oracle/check-selfplay.mjs "$program" --depth "$depth" --games "$games" --processes 1 \
    --pgn-dir "$texts/depth$depth" >"$logs/depth$depth.log" 2>&1
}

# The two series side by side when there are two cores.
status=0
if [ "$(nproc)" -ge 2 ]; then
  run 3 "$games3" & first=$!
  run 5 "$games5" & second=$!
  wait "$first" || status=1
  wait "$second" || status=1
else
  run 3 "$games3" || status=1
  run 5 "$games5" || status=1
fi
for depth in 3 5; do
  echo "== depth $depth (log: $logs/depth$depth.log)"
  sed -n '/^[0-9]* games at depth/,$p' "$logs/depth$depth.log"
  grep '^FAIL' "$logs/depth$depth.log" || true
done
exit "$status"
