#pragma once

#include <string>
#include <vector>

#include "MoveContent.h"

// A position with its moves: a book entry (candidate moves in order of
// preference, EndingFEN empty) or a game-record entry (the one move played and
// the position it led to). Positions are four-field short FEN texts as
// Board::Fen(true, board) writes them, compared character for character.
struct OpeningMove {
  std::string EndingFEN;
  std::string StartingFEN;
  std::vector<MoveContent> Moves;
};
