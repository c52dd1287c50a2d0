# Sourced by the screenshot scripts: goes to the repository, builds chess,
# starts a virtual X display that is stopped on exit, and defines
#   run SIZE SCRIPT        runs chess at SIZE with a scripted session, with a
#                          settings file of its own in "$work", never the player's
#   pictures_folder DIR    makes DIR (named from where the script was started)
#                          and sets $out to its absolute path
# BUILD_DIR picks the build.
started_in=$PWD
pictures_folder() {
  out=$(cd "$started_in" && mkdir -p "$1" && cd "$1" && pwd)
}
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source tools/virtual-display.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target chess

start_virtual_display 1920x1920x24
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

run() {  # size script
  without_sound_noise "$build/bin/chess" --size "$1" --script "$2" --settings "$work/settings.txt"
}

# A session's start as two players, then each game's moves ("e2 e4 e7 e5 ..."
# as from-to square pairs) played 30 frames apart, with what to press between
# games given in $between_games (the end panel's button).
two_player_games() {  # game...
  echo "clear"
  echo "store 2Player True"
  echo "scene MainScene"
  echo "frames 10"
  local game
  for game in "$@"; do
    set -- $game
    while [ $# -gt 0 ]; do echo "move $1 $2"; echo "frames 30"; shift 2; done
    echo "frames 20"
    echo "button ${between_games:-EndNewGameButton}"
    echo "frames 20"
  done
}
