#!/usr/bin/env bash
# chess-analyse on a file of games, one of them unreadable: the bad game is
# named with its number and move on standard error and the others are still
# written; pgn-extract reads what is written without a word.
#
#   bash check-analyse.sh <chess-analyse>
#
# Exits 77 (skipped) when pgn-extract is not installed.
set -uo pipefail
analyse="$1"
pgn_extract="$(command -v pgn-extract || { [ -x /usr/games/pgn-extract ] && echo /usr/games/pgn-extract; })"
if [ -z "$pgn_extract" ]; then
  echo "SKIPPED: pgn-extract is not installed"
  exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL $*"; exit 1; }

cat > "$work/in.pgn" <<'GAMES'
[Event "Scholar"]
[White "A"]
[Black "B"]
[Result "1-0"]

1. e4 e5 2. Bc4 {the bishop} Nc6 3. Qh5 $1 (3. Nf3 Nf6) Nf6?? 4. Qxf7# 1-0

[Event "Broken"]
[White "C"]
[Black "D"]

1. d4 d5 2. Bg5 Bg4 3. Bxe8 *

[Event "From a position"]
[SetUp "1"]
[FEN "r3k2r/1P6/8/3pP3/8/8/8/R3K2R w KQkq d6 0 20"]

20. exd6 O-O 21. bxa8=Q Rxa8 22. O-O-O Kf7 *
GAMES

"$analyse" --depth 3 --threads 2 "$work/in.pgn" > "$work/out.pgn" 2> "$work/err"
code=$?
[ "$code" -eq 1 ] || fail "exit code $code, not 1 for a file with an unreadable game"
grep -q "game 2 (C - D), move 3. Bxe8: not a legal move" "$work/err" || fail "no error naming game 2: $(cat "$work/err")"
[ "$(grep -c '^\[Event ' "$work/out.pgn")" -eq 2 ] || fail "not two games written"
tr '\n' ' ' < "$work/out.pgn" | grep -q '3\.\.\. Nf6 \$4 {\[%eval #1\]} (3\.\.\. ' || fail "3... Nf6 is not marked ?? with a better move"
grep -q '\[FEN "r3k2r/1P6/8/3pP3/8/8/8/R3K2R w KQkq d6 0 20"\]' "$work/out.pgn" || fail "the FEN start is not kept"

"$pgn_extract" -s "$work/out.pgn" > "$work/extracted.pgn" 2> "$work/extract-err"
[ $? -eq 0 ] && [ ! -s "$work/extract-err" ] || fail "pgn-extract: $(cat "$work/extract-err")"
[ "$(grep -c '^\[Event ' "$work/extracted.pgn")" -eq 2 ] || fail "pgn-extract did not read both games"

# Standard input, and a file that is not there.
"$analyse" --depth 1 < "$work/in.pgn" > "$work/stdin.pgn" 2>/dev/null
[ "$(grep -c '^\[Event ' "$work/stdin.pgn")" -eq 2 ] || fail "standard input not read"
"$analyse" --depth 1 "$work/missing.pgn" > /dev/null 2> "$work/err2"
[ $? -eq 1 ] && grep -q "no file" "$work/err2" || fail "a missing file is not reported"
echo "ok chess-analyse: the bad game named, two games annotated, pgn-extract read them without a word"
