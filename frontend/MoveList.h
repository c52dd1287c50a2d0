#pragma once

#include <string>
#include <vector>

#include "MoveContent.h"

// The game's moves in short algebraic form, numbered from the position the
// game started in (its FEN's move number; a game Black starts begins "12...").
struct NumberedMove {
  int number = 1;
  bool white = true;
  std::string text;  // "Nf3", "exd8=Q+"
  // What goes before the move: "12. " for White's, "12... " for a Black move that opens the list, else nothing.
  std::string Prefix(bool first) const;
};

std::vector<NumberedMove> NumberMoves(const std::vector<MoveContent>& moves, const std::string& startFen);
// "1. e4 e5 2. Nf3"
std::string MoveListText(const std::vector<NumberedMove>& moves);
