#pragma once

#include <span>

#include "OpeningMove.h"

class Board;

// The engine facade the front end talks to.
class Engine {
 public:
  // Looks the position up in a book (the opening book or the game record):
  // the first entry whose StartingFEN contains the board's short FEN gives
  // its first move. Without a match bestMove is left unchanged and the result
  // is false. Entries without moves are never a match.
  static bool FindPlayBookMove(MoveContent& bestMove, const Board& chessBoard,
                               std::span<const OpeningMove> openingBook);
};
