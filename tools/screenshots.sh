#!/usr/bin/env bash
# Runs chess under a virtual X display (Xvfb, Mesa's software GL) with a scripted
# session and saves PNGs of its screens in a landscape 1280x720 and a portrait
# 720x1280 window, then measures the frames' own time while the computer
# searches at depth 5. Uses a settings file of its own, never the player's.
# Usage: tools/screenshots.sh [out-folder]
set -euo pipefail
source "$(dirname "$0")/scripted-chess.sh"
pictures_folder "${1:-screenshots}"

for size in 1280x720 720x1280; do
  s="$out/$size"
  cat > "$work/shots.txt" <<SCRIPT
clear
scene MainMenu
frames 20
shot $s-main-menu.png
button NewGameButton
frames 10
store Side White
scene Options
frames 10
shot $s-options.png
store Side White
store 2D False
store Easy True
store 2Player False
button StartButton
frames 20
move e2 e4
wait
move g1 f3
wait
move f1 c4
wait
frames 10
shot $s-3d-white.png
button MenuButton
button CameraButton
frames 10
shot $s-2d-white.png
button MenuButton
button SidesButton
wait
frames 10
shot $s-2d-black.png
button MenuButton
button CameraButton
frames 10
shot $s-3d-black.png
button MenuButton
frames 5
shot $s-menu.png
button PGNButton
frames 5
shot $s-pgn.png
# Leaving the game saves it: the next game is stored only afterwards.
scene MainMenu
frames 2
store FEN 4k3/1P6/8/8/8/8/8/4K3 w - - 0 1
store Side White
store 2D True
store 2Player True
scene MainScene
frames 10
move b7 b8
frames 5
shot $s-promotion.png
SCRIPT
  run "$size" "$work/shots.txt"
done

# The frames' own time while the computer searches at depth 5 (hard level), from
# a position out of the opening book so that every reply is searched.
cat > "$work/measure.txt" <<'SCRIPT'
clear
store FEN r2q1rk1/pp2bppp/2n1pn2/3p4/3P4/2NBPN2/PP3PPP/R2Q1RK1 w - - 0 10
store Side White
store 2D False
store Easy False
store 2Player False
scene MainScene
frames 30
move a2 a3
measure
SCRIPT
# Then the computer plays on for the side to move: each change of sides hands it the move.
for _ in $(seq 40); do printf 'button MenuButton\nbutton SidesButton\nmeasure\n' >> "$work/measure.txt"; done
run 1280x720 "$work/measure.txt"
