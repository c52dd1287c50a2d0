/*
 * Counts legal move paths by recursion: each position hands the successors it gets from
 * ForEachLegalMove to the next level down.
 */
#include "Perft.h"

namespace Perft {

std::uint64_t Count(Board& board, int depth) {
  if (depth <= 0) return 1;
  std::uint64_t leaves = 0;
  // The last level adds 1 per move instead of recursing: 20 legal moves at depth 1 give 20.
  ForEachLegalMove(
      board, [&](std::uint8_t, std::uint8_t, Board& after) { leaves += depth == 1 ? 1 : Count(after, depth - 1); });
  return leaves;
}

std::vector<std::pair<CoordinateMove, std::uint64_t>> Divide(Board& board, int depth) {
  std::vector<std::pair<CoordinateMove, std::uint64_t>> counts;
  if (depth <= 0) return counts;
  ForEachLegalMove(board, [&](std::uint8_t src, std::uint8_t dst, Board& after) {
    const CoordinateMove move{src, dst, IsPromotion(board, src, dst) ? ChessPieceType::Queen : ChessPieceType::None};
    counts.emplace_back(move, Count(after, depth - 1));
  });
  return counts;
}

}  // namespace Perft
