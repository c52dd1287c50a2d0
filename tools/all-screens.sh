#!/usr/bin/env bash
# Shoots every screen in the dark and the light theme (the stored "Theme"):
# natively at 1280x720 under a virtual X display, and in the browser
# (web/test/all-screens.mjs) as a phone held upright (390x844) and on its side
# (844x390) with touch. The screens: the main menu without and with a game to
# continue, New Game, a game with its clock and move list in 3D and 2D, the
# game's menu, the PGN panel, the resignation's question, the end card (a
# resignation and a mate), the promotion chooser, the library, the review,
# the puzzles and the Extras with each of its screens. After each shot the game
# is left alone for a second and the frames it drew meanwhile are counted;
# frames.txt lists every picture with that count (0 when the screen is idle).
#   tools/all-screens.sh [out-folder] [native|browser|all]
# The folder (default all-screens) gets NATIVE-1280x720-THEME-NN-SCREEN.png and
# chromium-WxH-THEME-NN-SCREEN.png. BUILD_DIR picks the native build,
# POCKET_WEB_BUILD the browser's (built when missing or older than the sources).
set -euo pipefail
which=${2:-all}
source "$(dirname "$0")/scripted-chess.sh"
pictures_folder "${1:-all-screens}"
: > "$work/frames.txt"

# One native session: "shot NAME" lines become a numbered picture, once the
# screen has come in, and a second's idle count.
native_session() {  # theme size
  local s="$out/native-$2-$1" n=0 line
  while IFS= read -r line; do
    case "$line" in
      shot\ *)
        n=$((n + 1))
        local name
        name=$(printf '%02d-%s' "$n" "${line#shot }")
        echo "seconds 0.4"  # screens and panels fade in over a fifth of a second
        echo "shot $s-$name.png"
        echo "idle 1 native-$2-$1-$name"
        ;;
      *) echo "$line" ;;
    esac
  done <<SCRIPT
clear
store Theme $1
scene MainMenu
frames 20
shot main-menu
button PuzzlesButton
frames 20
shot puzzles
button HintButton
frames 10
shot puzzles-hint
scene MainMenu
frames 2
store TimeControl 5+0
store FEN rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2
store StartFEN rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1
store Moves e2e4 e7e5 g1f3
store Side White
store SideChoice White
store 2D False
store Easy True
store 2Player False
scene MainMenu
frames 20
shot main-menu-continue
button NewGameButton
frames 10
shot new-game
button StartButton
frames 20
move e2 e4
wait
move g1 f3
wait
move f1 c4
wait
frames 10
shot game-3d
button MenuButton
frames 10
shot game-menu-3d
button CameraButton
frames 10
shot game-2d
button MenuButton
frames 5
button PGNButton
frames 10
shot pgn
button ClosePNGButton
frames 5
button MenuButton
frames 5
button ResignButton
frames 10
shot resign-question
button ConfirmYesButton
frames 20
shot end-resigned-2d
button ShowBoardButton
frames 10
shot end-board-shown-2d
scene MainMenu
frames 2
store TimeControl none
store Ended
store Clock
store FEN 7k/5Q2/6K1/8/8/8/8/8 w - - 0 40
store StartFEN 7k/5Q2/6K1/8/8/8/8/8 w - - 0 40
store Moves
store 2D False
store 2Player True
scene MainScene
frames 10
move f7 g7
frames 30
shot end-mate-3d
scene MainMenu
frames 2
store FEN 4k3/1P6/8/8/8/8/8/4K3 w - - 0 1
store StartFEN 4k3/1P6/8/8/8/8/8/4K3 w - - 0 1
store Moves
store 2D True
scene MainScene
frames 10
move b7 b8
frames 10
shot promotion-2d
scene Library
frames 20
button GameRow0
frames 10
shot library
button ReviewButton
frames 5
seconds 8
key Left
frames 10
shot review
scene MainMenu
frames 10
button ExtrasButton
seconds 0.7
shot extras
state OptionMenu
seconds 0.7
message AudioMenu enable
seconds 0.7
shot extras-options-audio
message AudioMenu disable
message GraphicsMenu enable
seconds 0.7
shot extras-options-graphics
message GraphicsMenu disable
message InputMenu enable
seconds 0.7
shot extras-options-input
state CreditsMenu
seconds 0.7
shot extras-credits
state ExtrasMenu
seconds 0.7
message UpgradeShop enable
seconds 0.7
shot extras-upgrades
state PauseMenu
seconds 0.7
shot extras-pause
SCRIPT
}

if [ "$which" != browser ]; then
  for theme in Dark Light; do
    native_session "$theme" 1280x720 > "$work/native.txt"
    run 1280x720 "$work/native.txt" > "$work/native.log"
    grep '^wrote ' "$work/native.log" || true
    sed -n 's/^idle //p' "$work/native.log" >> "$work/frames.txt"
  done
fi

if [ "$which" != native ]; then
  export POCKET_WEB_BUILD=${POCKET_WEB_BUILD:-"$PWD/build-web"}
  bash tools/web-build.sh > "$work/web-build.log" 2>&1 || { cat "$work/web-build.log" >&2; exit 1; }
  bash tools/npm-deps.sh web/test >/dev/null
  python3 tools/serve-web "$POCKET_WEB_BUILD/site" --port 0 > "$work/serve.log" 2>&1 &
  server=$!
  trap 'kill "$server" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
  url=""
  for _ in $(seq 100); do
    url=$(grep -o 'http://[0-9.:]*/' "$work/serve.log" || true)
    [ -n "$url" ] && break
    sleep 0.1
  done
  [ -n "$url" ] || { echo "all-screens: the server did not start" >&2; exit 1; }
  node web/test/all-screens.mjs "$url" "$out" > "$work/browser.log"
  grep -v '^idle ' "$work/browser.log" || true
  sed -n 's/^idle //p' "$work/browser.log" >> "$work/frames.txt"
fi

cp "$work/frames.txt" "$out/frames.txt"
echo "all-screens: $(ls "$out"/*.png | wc -l) pictures in $out; frames drawn while idle in $out/frames.txt"
