#!/usr/bin/env bash
# Runs chess under a virtual X display (Xvfb, Mesa's software GL) and saves
# PNGs of the board in a landscape 1280x720, a portrait 720x1280 and a phone's
# 390x844 window: a
# middlegame with every kind of piece, from White's and Black's side in 3D and
# 2D, with a last move and a selected piece's targets, a check, a drag in
# progress and a move halfway through its slide. Uses a settings file of its own.
# Usage: tools/board-screenshots.sh [out-folder]
set -euo pipefail
source "$(dirname "$0")/scripted-chess.sh"
pictures_folder "${1:-board-screenshots}"

for size in 1280x720 720x1280 390x844; do
  for view in 3d 2d; do
    twoD=False
    [ "$view" = 2d ] && twoD=True
    s="$out/$size-$view"
    cat > "$work/board.txt" <<SCRIPT
clear
store FEN rnbqk2r/pp2bppp/4pn2/3p4/3P4/2NBPN2/PP3PPP/R1BQ1RK1 b kq - 0 8
store Side White
store 2D $twoD
store 2Player True
scene MainScene
frames 5
move h7 h6
frames 20
pointer press c3
pointer release c3
frames 3
shot $s-white-last-move-targets.png
pointer press c3
pointer release c3
pointer press d3
pointer release d3
pointer press b5
pointer release b5
frames 20
shot $s-white-check.png
pointer press c8
pointer move c8 d7 0.6
frames 2
shot $s-white-drag.png
pointer release d7
frames 20
pointer press b5
pointer release b5
timescale 0.05
pointer press d7
pointer release d7
seconds 2
shot $s-white-sliding.png
timescale 1
frames 20
button MenuButton
button SidesButton
frames 20
shot $s-black.png
SCRIPT
    run "$size" "$work/board.txt"
  done
done
