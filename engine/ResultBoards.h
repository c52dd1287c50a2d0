#pragma once

#include <vector>

#include "Board.h"

// The positions after each legal move of a position, each with its LastMove.
struct ResultBoards {
  std::vector<Board> Positions;
};
