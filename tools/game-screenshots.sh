#!/usr/bin/env bash
# Runs chess under a virtual X display (Xvfb, Mesa's software GL) and saves
# PNGs of the game screen at a 390x844 phone's size both ways up and in a
# 1280x720 window, in 3D and 2D: a two-player game of twenty plies with
# captures on both sides (the move list with the latest move marked, each
# side's captured pieces and lead), the in-game menu over it, and the end
# panel after a mate. Uses a settings file of its own.
# Usage: tools/game-screenshots.sh [out-folder]
set -euo pipefail
source "$(dirname "$0")/scripted-chess.sh"
pictures_folder "${1:-game-screenshots}"

moves="e2e4 d7d5 e4d5 d8d5 b1c3 d5a5 d2d4 c7c6 g1f3 c8g4 f1e2 e7e6 c1d2 b8d7 c3b5 a5b6 b5c7 e8d8 c7a8 b6b2"
for size in 390x844 844x390 1280x720; do
  for view in 3d 2d; do
    twoD=False
    [ "$view" = 2d ] && twoD=True
    s="$out/$size-$view"
    {
      echo "clear"
      echo "store FEN rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
      echo "store Side White"
      echo "store 2D $twoD"
      echo "store 2Player True"
      echo "scene MainScene"
      echo "frames 5"
      for m in $moves; do echo "move ${m:0:2} ${m:2:2}"; done
      echo "frames 30"
      echo "shot $s-moves.png"
      echo "button MenuButton"
      echo "frames 20"
      echo "shot $s-menu.png"
      echo "button NewGameButton"
      echo "frames 20"
      for m in f2f3 e7e5 g2g4 d8h4; do echo "move ${m:0:2} ${m:2:2}"; done
      echo "frames 40"
      echo "shot $s-mate.png"
    } > "$work/game.txt"
    run "$size" "$work/game.txt"
  done
done
