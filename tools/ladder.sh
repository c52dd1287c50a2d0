#!/usr/bin/env bash
# The ladder's ratings measured: every level of engine/Opponent.cpp through
# chess-uci against Stockfish limited to a rating (the anchors, 1350 and up)
# and against its neighbours and the level three below, every move checked
# with chess.js; then one fit of all ratings and the table the buttons show.
# Results are kept (build-soak/ladder/results.jsonl), so that a run that was
# cut off goes on where it stopped; --fit-only prints the table again.
#
# Usage: tools/ladder.sh [games a pairing, default 40] [games at a time, default 6] [more ladder.mjs options]
set -euo pipefail
cd "$(dirname "$0")/.."

games="${1:-40}"
parallel="${2:-6}"
shift $(($# < 2 ? $# : 2))
bash tools/build-soak.sh chess-uci
mkdir -p build-soak/ladder
node tests/oracle/ladder.mjs "$PWD/build-soak/bin/chess-uci" --games "$games" --parallel "$parallel" \
  --results build-soak/ladder/results.jsonl "$@"
