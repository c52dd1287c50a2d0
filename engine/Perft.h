#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "LegalMoves.h"

// Counts the move paths to a depth with the engine's own legality test: one
// path per promotion square (pawns become queens). The board's valid moves
// must be current.
namespace Perft {

std::uint64_t Count(Board& board, int depth);

// The count below each legal root move, in the engine's move order.
std::vector<std::pair<CoordinateMove, std::uint64_t>> Divide(Board& board, int depth);

}  // namespace Perft
