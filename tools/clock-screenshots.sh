#!/usr/bin/env bash
# Runs chess under a virtual X display (Xvfb, Mesa's software GL) and saves
# PNGs of the game's clock at a 390x844 phone's size and in a 1280x720 window:
# a game on a 5+0 clock with both clocks and the side to move's running, the
# resignation's question, a clock in its last seconds, and the end panel after
# a loss on time. Uses a settings file of its own.
# Usage: tools/clock-screenshots.sh [out-folder]
set -euo pipefail
source "$(dirname "$0")/scripted-chess.sh"
pictures_folder "${1:-clock-screenshots}"

for size in 390x844 1280x720; do
  s="$out/$size"
  cat > "$work/clock.txt" <<SCRIPT
clear
store Side White
store 2D True
store Easy True
store 2Player False
store TimeControl 5+0
scene MainScene
frames 10
move e2 e4
wait
seconds 2
shot $s-clock.png
button MenuButton
frames 10
shot $s-menu.png
button ResignButton
frames 10
shot $s-resign-confirm.png
button ConfirmNoButton
frames 5
scene MainMenu
frames 5
clear
store Side White
store 2D True
store 2Player False
store FEN r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3
store Clock 300000+0 6500,241000 6500,241000
scene MainScene
frames 10
seconds 2
shot $s-low-time.png
seconds 5
shot $s-lost-on-time.png
SCRIPT
  run "$size" "$work/clock.txt"
done
