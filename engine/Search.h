#pragma once

#include "ChessPieceType.h"

class Board;

// The search's static members.
class Search {
 public:
  // True when movingSide has no legal move; then exactly one of the three flags
  // has been set. Flags are only ever set, never cleared. Tries every valid move.
  static bool SearchForMate(ChessPieceColor movingSide, Board& examineBoard, bool& blackMate, bool& whiteMate,
                            bool& staleMate);
};
