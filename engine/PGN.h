#pragma once

#include <string>
#include <vector>

#include "MoveContent.h"

// The game as PGN text, for display.
class PGN {
 public:
  enum class Result { White = 0, Black = 1, Tie = 2, Ongoing = 3 };

  // moveHistory lists the moves oldest first; round is not used. The moves'
  // cached texts (with "+" or "#") are used as they stand. startingFen is the
  // engine's FEN of the position before the first move: a game that did not
  // start from the initial position names it in SetUp and FEN tags and
  // numbers its moves from there; empty means the initial position.
  static std::string GeneratePGN(std::vector<MoveContent>& moveHistory, int round, const std::string& whitePlayer,
                                 const std::string& blackPlayer, Result result, const std::string& startingFen = "");
};
