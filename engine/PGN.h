#pragma once

#include <string>
#include <vector>

#include "MoveContent.h"

// The game as PGN text, for display.
class PGN {
 public:
  enum class Result { White = 0, Black = 1, Tie = 2, Ongoing = 3 };

  // moveHistory lists the moves oldest first; round is not used. The moves'
  // cached texts (with "+" or "#") are used as they stand.
  static std::string GeneratePGN(std::vector<MoveContent>& moveHistory, int round, const std::string& whitePlayer,
                                 const std::string& blackPlayer, Result result);
};
