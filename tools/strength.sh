#!/usr/bin/env bash
# The strong search's strength under a real clock: chess-uci (Release, in
# build-soak) against Stockfish from Debian limited with UCI_LimitStrength and
# UCI_Elo, every move checked with chess.js, each opening with both colours,
# a loss on time counted (and failing the run). Prints per rating the score and
# the Elo difference with its 95 % interval. Four games at a time by default.
#
# Usage: tools/strength.sh [games, default 40] [base ms, default 10000] [increment ms, default 100] [ratings, default "2000 2200 2400"] [games at a time, default 4] [more clock-match.mjs options]
# (for example --opponent-option "Move Overhead=300": on a loaded machine Stockfish may lose on time)
set -euo pipefail
cd "$(dirname "$0")/.."
games="${1:-40}"
base="${2:-10000}"
inc="${3:-100}"
ratings="${4:-2000 2200 2400}"
parallel="${5:-4}"
shift $(($# < 5 ? $# : 5))
stockfish=$(command -v stockfish || echo /usr/games/stockfish)
[ -x "$stockfish" ] || { echo "stockfish is missing: apt-get install stockfish" >&2; exit 1; }
bash tools/build-soak.sh chess-uci
mkdir -p build-soak/strength
seed=1
for elo in $ratings; do
  echo "== against Stockfish UCI_Elo $elo at $base ms + $inc ms"
  node tests/oracle/clock-match.mjs "$PWD/build-soak/bin/chess-uci" --games "$games" --parallel "$parallel" \
    --base "$base" --inc "$inc" --opponent "$stockfish" --elo "$elo" --seed "$seed" \
    --results "build-soak/strength/sf$elo-$base-$inc.jsonl" "$@" 2>"build-soak/strength/sf$elo-$base-$inc.log"
  seed=$((seed + 1))
done
