#!/usr/bin/env bash
# Runs chess under a virtual X display with a scripted session: a few games of
# two players played to their end (each kept in the library), the main menu
# with its Library button and the library screen with a game chosen, at
# 1280x720 and 720x1280. Uses a settings file of its own.
# Usage: tools/library-screenshots.sh [out-folder]
set -euo pipefail
source "$(dirname "$0")/scripted-chess.sh"
pictures_folder "${1:-screenshots}"

for size in 1280x720 720x1280; do
  s="$out/$size"
  {
    two_player_games "f2 f3 e7 e5 g2 g4 d8 h4" "e2 e4 e7 e5 d1 h5 b8 c6 f1 c4 g8 f6 h5 f7" "e2 e3 a7 a5 d1 h5 a8 a6 h5 a5 h7 h5 h2 h4 a6 h6 a5 c7 f7 f6 c7 d7 e8 f7 d7 b7 d8 d3 b7 b8 d3 h7 b8 c8 f7 g6 c8 e6"
    echo "scene MainMenu"
    echo "frames 20"
    echo "shot $s-main-menu-library.png"
    echo "button LibraryButton"
    echo "frames 20"
    echo "button GameRow1"
    echo "frames 10"
    echo "shot $s-library.png"
  } > "$work/library.txt"
  run "$size" "$work/library.txt"
done
