#!/usr/bin/env bash
# Runs chess under a virtual X display on the puzzle screen: the first puzzle
# a new player gets on the game's board, after a wrong move ("Not quite"), with
# the right piece picked up (its targets dotted) and after the right move
# (answered by the defence's reply), at 1280x720 and 390x844. Uses a settings
# file of its own; chess.js (tests/oracle) finds a legal wrong move.
# Usage: tools/puzzle-screenshots.sh [out-folder]
set -euo pipefail
source "$(dirname "$0")/scripted-chess.sh"
pictures_folder "${1:-screenshots}"
bash tools/npm-deps.sh tests/oracle >/dev/null

# The squares of the puzzle's first move, a wrong move's and the right one's.
squares=$(cd tests/oracle && node --input-type=module -e '
import { Chess } from "chess.js";
import { readFileSync } from "fs";
const lines = readFileSync("../../engine/tactics/tactics.txt", "utf8").split("\n").filter(l => l && !l.startsWith("#"));
const first = lines.map(l => l.split(";")).find(f => Math.abs(Number(f[3]) - 1200) <= 200);
const game = new Chess(first[0]);
const right = first[1].split(" ")[0];
const wrong = game.moves({ verbose: true }).find(m => m.from + m.to !== right.slice(0, 4));
console.log([wrong.from, wrong.to, right.slice(0, 2), right.slice(2, 4)].join(" "));
')
set -- $squares

tap() {  # a square tapped with the mouse through the window's events
  echo "pointer press $1"
  echo "pointer release $1"
  echo "frames 2"
}

for size in 1280x720 390x844; do
  s="$out/$size"
  {
    echo "clear"
    echo "scene Puzzles"
    echo "frames 10"
    tap "$1"
    tap "$2"
    echo "frames 10"
    echo "shot $s-puzzle-wrong.png"
    tap "$3"
    echo "frames 2"
    echo "shot $s-puzzle-picked.png"
    tap "$4"
    echo "seconds 1.5"
    echo "shot $s-puzzle-right.png"
  } > "$work/puzzle.txt"
  run "$size" "$work/puzzle.txt"
done
