#!/usr/bin/env bash
# Measures the CPU use of the native game while nobody touches it: on the main
# menu, then on the board of a new game (White to move, so the computer waits),
# each with pidstat over SECONDS (default 20), under a virtual X display with
# Mesa's software GL. Uses a home folder of its own, never the player's store.
# Usage: tools/idle-cpu.sh [SECONDS] [CHESS_BINARY]   (IDLE_SHOT=file.png keeps a picture of the board)
set -euo pipefail
seconds="${1:-20}"
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
binary="${2:-$build/bin/chess}"
if [ $# -lt 2 ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target chess >/dev/null
fi
for tool in xdotool pidstat; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (bash tools/install-deps.sh test)" >&2; exit 1; }
done
source tools/virtual-display.sh
start_virtual_display 1280x720x24
home=$(mktemp -d)
game=""
trap '[ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null; kill "$xvfb" 2>/dev/null || true; rm -rf "$home"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home/.config" "$binary" --size 1280x720 2>/dev/null &
game=$!
sleep 4
window=$(xdotool search --sync --name "Pocket Chess" | head -1)
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 1.5; }
# Off every button, so that no hover state is left behind.
park() { xdotool mousemove --window "$window" 20 700; }
cpu() { pidstat -p "$game" "$seconds" 1 | awk -v what="$1" '/^Average/ { print what ": " $8 " % CPU" }'; }
park
sleep 1
cpu "main menu"
click 640 403  # New Game
click 896 597  # Start
park
sleep 2
cpu "board"
# What was measured, to look at.
[ -n "${IDLE_SHOT:-}" ] && import -window root "$IDLE_SHOT"
true
