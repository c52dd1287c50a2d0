#!/usr/bin/env bash
# Runs chess under a virtual X display with a scripted session: a short game of
# two players with a blunder (1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7#) played to
# its end, the library with it chosen, its Review while judging, stepped back
# to the blunder (its arrow) once the verdicts are in and to the start, a tap
# on the graph at the second move, a swipe to the left across the board, and
# Play from here's New Game screen, at 1280x720 and 720x1280 (REVIEW_SIZES
# sets others). Uses a settings file of its own.
# Usage: tools/review-screenshots.sh [out-folder]
set -euo pipefail
source "$(dirname "$0")/scripted-chess.sh"
pictures_folder "${1:-screenshots}"

for size in ${REVIEW_SIZES:-1280x720 720x1280}; do
  s="$out/$size"
  # The graph's point for the second move and the board's middle, in fractions of the screen.
  width=${size%x*} height=${size#*x}
  if [ "$width" -gt "$height" ]; then graph=0.691,0.315 board=0.31,0.53 left=0.15,0.53; else graph=0.303,0.49 board=0.53,0.26 left=0.2,0.26; fi
  {
    between_games=EndMainMenuButton two_player_games "e2 e4 e7 e5 d1 h5 b8 c6 f1 c4 g8 f6 h5 f7"
    echo "button LibraryButton"
    echo "frames 20"
    echo "button GameRow0"
    echo "frames 10"
    echo "shot $s-library-review.png"
    echo "button ReviewButton"
    echo "frames 5"
    echo "shot $s-review-judging.png"
    echo "seconds 8"
    echo "key Left"
    echo "frames 5"
    echo "shot $s-review-blunder.png"
    echo "key Home"
    echo "frames 5"
    echo "shot $s-review-start.png"
    echo "pointer press $graph"
    echo "pointer release $graph"
    echo "frames 5"
    echo "shot $s-review-graph-tapped.png"
    echo "pointer press $board"
    echo "pointer move $board $left 0.5"
    echo "pointer release $left"
    echo "frames 5"
    echo "shot $s-review-swiped.png"
    echo "button PlayFromHereButton"
    echo "seconds 1"
    echo "shot $s-play-from-here.png"
  } > "$work/review.txt"
  run "$size" "$work/review.txt"
done
