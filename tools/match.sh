#!/usr/bin/env bash
# The long match: chess-uci through Debian's polyglot adapter (xboard protocol)
# against fairymax, each opening with both colours, every move checked with
# chess.js. Prints each game and the score; logs go to build-soak/match.
#
# Usage: tools/match.sh [games, default 20] [depth of both, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."

games="${1:-20}"
depth="${2:-5}"
bash tools/build-soak.sh chess-uci
node tests/oracle/match.mjs "$PWD/build-soak/bin/chess-uci" --games "$games" --depth "$depth" \
  --fairymax-depth "$depth" --logs build-soak/match
