#!/usr/bin/env bash
# A match under a real chess GUI's clock: xboard without its window (-noGUI,
# under Xvfb) drives chess-uci (the strong search under the clock) through
# polyglot against fairymax, and keeps the games with each move's score, depth and
# clock. Prints the score, how each game ended and chess-uci's depth per move;
# fails when a game was lost on time or by an illegal move.
#
# Usage: tools/xboard-match.sh [games, default 10] [minutes[:seconds] a game, default 1] [increment s, default 0]
#   e.g. tools/xboard-match.sh 10 0:10 0.1      (games and logs in build-soak/xboard-<time>)
set -euo pipefail
cd "$(dirname "$0")/.."

games="${1:-10}"
clock="${2:-1}"
increment="${3:-0}"
for program in xboard xvfb-run polyglot fairymax; do
  if ! command -v "$program" >/dev/null 2>&1 && [ ! -x "/usr/games/$program" ]; then
    echo "$program is missing: apt-get install xboard xvfb polyglot fairymax" >&2
    exit 1
  fi
done
export PATH="$PATH:/usr/games"
bash tools/build-soak.sh chess-uci

out="$PWD/build-soak/xboard-${clock//:/m}-${increment}"
rm -rf "$out"
mkdir -p "$out"
cat > "$out/chess-uci.ini" <<INI
[PolyGlot]
EngineDir = $out
EngineCommand = $PWD/build-soak/bin/chess-uci
Log = true
LogFile = $out/polyglot.log
Book = false
Resign = false
INI
# Without its window xboard stays after the match's last game: the match runs
# in a session of its own, which is ended once the score is out. Its home is
# the match's folder, where it keeps its settings file.
cd "$out"
HOME="$out" setsid xvfb-run -a xboard -noGUI -fcp "polyglot $out/chess-uci.ini" -fd "$out" -scp fairymax -sd "$out" \
  -tc "$clock" -inc "$increment" -mg "$games" -sgf "$out/games.pgn" -pgnExtendedInfo true -pgnTimeLeft true \
  -showThinking true -xponder -debug -nameOfDebugFile "$out/xboard.debug" > "$out/xboard.out" 2>&1 &
match=$!
trap 'kill -- "-$match" 2>/dev/null || true' EXIT
while kill -0 "$match" 2>/dev/null && ! grep -q 'final score' "$out/xboard.out"; do sleep 2; done
sleep 1
kill -- "-$match" 2>/dev/null || true
cd - >/dev/null

grep 'final score' "$out/xboard.out" || { echo "xboard did not finish the match; see $out" >&2; exit 1; }
echo "endings:"
grep -h -o '{[^}]*} *\(1-0\|0-1\|1/2-1/2\)$' "$out/games.pgn" | sed 's/ *\(1-0\|0-1\|1\/2-1\/2\)$//' | sort | uniq -c
# chess-uci's moves carry "{score/depth time left}"; White's are the odd plies of its White games.
awk '
  /^\[White / { ours = ($0 ~ /Pocket Chess/) ? 1 : 0; ply = 0; next }
  /^\[/ || /^$/ { next }
  {
    line = $0
    while (length(line) > 0) {
      if (match(line, /^\{[^}]*\}/)) {
        c = substr(line, 2, RLENGTH - 2); line = substr(line, RLENGTH + 1)
        if (split(c, f, "[/ ]") >= 2 && f[2] ~ /^[0-9]+$/ && ((ply % 2 == 1) == ours)) depth[f[2]]++
      } else if (match(line, /^[^ {]+/)) {
        t = substr(line, 1, RLENGTH); line = substr(line, RLENGTH + 1)
        if (t !~ /^[0-9]+\.+$/ && t !~ /^(1-0|0-1|1\/2-1\/2|\*)$/) ply++
      } else line = substr(line, 2)
    }
  }
  END { printf "chess-uci depth per move:"; for (d = 1; d <= 30; d++) if (d in depth) printf " %d:%d", d, depth[d]; print "" }
' "$out/games.pgn"
if grep -qiE 'time forfeit|loses on time|illegal move' "$out/games.pgn" "$out/xboard.out"; then
  echo "a game was lost on time or by an illegal move: see $out/games.pgn" >&2
  exit 1
fi
echo "games and logs: $out"
