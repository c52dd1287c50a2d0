#!/usr/bin/env bash
# Plays games of the engine against itself (chess-selfplay, from 25 openings at
# two depths) and annotates them all with chess-analyse, its progress bar on
# the terminal; prints the time per game, and checks that pgn-extract reads
# the annotated games without a word.
#
#   bash tools/analyse-selfplay.sh [games, default 50] [chess-analyse options, default --time-per-move 100 --threads 4]
#
# Build folder `build`; the games and their annotations stay in build/analyse-selfplay.
set -euo pipefail
cd "$(dirname "$0")/.."
games="${1:-50}"
shift || true
options=("$@")
[ "${#options[@]}" -gt 0 ] || options=(--time-per-move 100 --threads 4)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build --target chess-selfplay chess-analyse > /dev/null
work=build/analyse-selfplay
rm -rf "$work" && mkdir -p "$work/games"

initial="rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
openings=("e2e4 e7e5" "e2e4 c7c5" "e2e4 e7e6" "e2e4 c7c6" "e2e4 d7d5" "d2d4 d7d5" "d2d4 g8f6" "d2d4 e7e6"
          "c2c4 e7e5" "c2c4 g8f6" "g1f3 d7d5" "g1f3 g8f6" "b2b3 e7e5" "g2g3 d7d5" "f2f4 d7d5" "e2e4 g8f6"
          "e2e4 d7d6" "e2e4 g7g6" "d2d4 f7f5" "d2d4 c7c5" "c2c4 c7c5" "b1c3 d7d5" "e2e3 e7e5" "d2d3 d7d5"
          "a2a3 e7e5")
for ((i = 0; i < games; i++)); do
  opening="${openings[i % ${#openings[@]}]}"
  depth=$((2 + (i / ${#openings[@]}) % 2))
  printf 'game-%02d\t%d\t160\t%s\t%s\n' "$i" "$depth" "$initial" "$opening"
done | build/bin/chess-selfplay --pgn-dir "$work/games" > "$work/selfplay.log"

for file in "$work"/games/*.pgn; do cat "$file"; printf '\n\n'; done > "$work/games.pgn"
echo "chess-analyse ${options[*]} on $(ls "$work"/games | wc -l) games:" >&2
build/bin/chess-analyse "${options[@]}" "$work/games.pgn" > "$work/annotated.pgn"

pgn_extract="$(command -v pgn-extract || echo /usr/games/pgn-extract)"
if "$pgn_extract" -s "$work/annotated.pgn" > /dev/null 2> "$work/pgn-extract.err" && [ ! -s "$work/pgn-extract.err" ]; then
  echo "pgn-extract read the $(grep -c '^\[Event ' "$work/annotated.pgn") annotated games without a word"
else
  echo "pgn-extract complained:" && head -20 "$work/pgn-extract.err" && exit 1
fi
printf 'blunders %s, mistakes %s, inaccuracies %s\n' "$(grep -o '\$4' "$work/annotated.pgn" | wc -l)" \
  "$(grep -o '\$2' "$work/annotated.pgn" | wc -l)" "$(grep -o '\$6' "$work/annotated.pgn" | wc -l)"
