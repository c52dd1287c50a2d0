#!/usr/bin/env bash
# Measures the main thread's own time per frame (to the hand-over to the GL
# driver) while a move slides on the board and the computer searches at depth
# 5, under a virtual X display with Mesa's software GL: the game's clock is
# slowed (timescale) so that each slide lasts the whole search. Prints the
# median, 99th percentile and maximum for the 3D and the 2D view.
# Usage: tools/motion-frame-time.sh [SIZE]   (default 1280x720)
set -euo pipefail
size="${1:-1280x720}"
source "$(dirname "$0")/scripted-chess.sh"
for twoD in False True; do
  cat > "$work/measure.txt" <<SCRIPT
clear
store FEN r2q1rk1/pp2bppp/2n1pn2/3p4/3P4/2NBPN2/PP3PPP/R2Q1RK1 w - - 0 10
store Side White
store 2D $twoD
store Easy False
store 2Player False
scene MainScene
frames 30
timescale 0.02
move a2 a3
measure
SCRIPT
  echo "2D $twoD:"
  run "$size" "$work/measure.txt" | grep "frames while"
done
