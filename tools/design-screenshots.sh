#!/usr/bin/env bash
# Shoots every screen in the dark and the light theme at 1280x720 and at the
# phone's 780x1688 (390x844 CSS pixels at two pixels each), under a virtual X
# display with a settings file of its own: the main menu with a game to
# continue, New Game, a game in 3D and 2D with its clock and move list, the
# game's menu, the PGN panel, the end panel, the library and the Extras'
# options with the theme choice.
# Usage: tools/design-screenshots.sh [out-folder]
set -euo pipefail
source "$(dirname "$0")/scripted-chess.sh"
pictures_folder "${1:-design-screenshots}"
for theme in Dark Light; do
  for size in 1280x720 780x1688; do
    s="$out/$theme-$size"
    cat > "$work/shots.txt" <<SCRIPT
clear
store Theme $theme
store TimeControl 5+0
store FEN rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2
store StartFEN rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1
store Moves e2e4 e7e5 g1f3
store Side White
store 2D False
store Easy True
store 2Player False
scene MainMenu
frames 20
shot $s-main-menu.png
button NewGameButton
frames 10
shot $s-new-game.png
button StartButton
frames 20
move e2 e4
wait
move g1 f3
wait
frames 10
shot $s-3d.png
button MenuButton
frames 5
shot $s-menu.png
button CameraButton
frames 10
shot $s-2d.png
button MenuButton
button PGNButton
frames 5
shot $s-pgn.png
scene MainMenu
frames 2
store FEN 7k/5Q2/6K1/8/8/8/8/8 w - - 0 40
store StartFEN 7k/5Q2/6K1/8/8/8/8/8 w - - 0 40
store Moves
store 2D True
store 2Player True
scene MainScene
frames 10
move f7 g7
frames 30
shot $s-end.png
scene Library
frames 10
shot $s-library.png
scene MainMenu
frames 10
button ExtrasButton
seconds 0.7
shot $s-extras.png
state OptionMenu
seconds 0.7
message GraphicsMenu enable
seconds 0.7
shot $s-options.png
SCRIPT
    run "$size" "$work/shots.txt"
  done
done
echo "design-screenshots: $out"
