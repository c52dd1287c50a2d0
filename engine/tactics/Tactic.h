#pragma once

#include <string>
#include <string_view>
#include <vector>

// One shipped tactic: a position with the player to move and the line that
// solves it, the player's moves and the defence's replies in turn (coordinate
// moves, "e2e4", "e7e8q"); the line ends on the player's move.
struct Tactic {
  std::string fen;  // standard FEN
  std::vector<std::string> line;
  std::vector<std::string> themes;  // "mateIn2", "material", ...
  int rating = 1500;

  int PlayerMoves() const { return static_cast<int>((line.size() + 1) / 2); }
};

// The set's text form, one tactic a line:  FEN;moves;themes;rating
// (moves space separated, themes comma separated); '#' starts a comment line.
std::string FormatTactic(const Tactic& tactic);
// The tactics of a text; a malformed line is left out and described in
// `problems` (its line number and why), the others kept.
std::vector<Tactic> ParseTactics(std::string_view text, std::vector<std::string>* problems = nullptr);

// The set built into the game.
const std::vector<Tactic>& ShippedTactics();
