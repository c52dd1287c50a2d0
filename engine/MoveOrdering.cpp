// The search's move-ordering scores, comparers and small scoring helpers.
#include "MoveOrdering.h"

#include "Square.h"

// Moves come back in the order they are emitted, unsorted; the Position overload of Sort is the
// matching comparer.
std::vector<Search::Position> Search::EvaluateMoves(const SearchContext& context, const Board& examineBoard,
                                                    std::uint8_t depth) {
  std::vector<Position> positions;
  MoveOrdering::ForEachScoredMove(context, examineBoard, depth,
                                  [&](std::uint8_t src, std::uint8_t dst, std::int32_t score) {
                                    positions.push_back(Position{src, dst, score, {}});
                                  });
  return positions;
}

std::vector<Search::Position> Search::EvaluateMovesQ(const SearchContext& context, const Board& examineBoard) {
  std::vector<Position> positions;
  MoveOrdering::ForEachScoredCapture(context, examineBoard,
                                     [&](std::uint8_t src, std::uint8_t dst, std::int32_t score) {
                                       positions.push_back(Position{src, dst, score, {}});
                                     });
  return positions;
}

namespace {
// A three-way comparison rather than a subtraction, which could overflow for scores far apart.
std::int32_t CompareScores(std::int32_t s1, std::int32_t s2) { return s1 < s2 ? -1 : (s1 > s2 ? 1 : 0); }
}  // namespace

// The parameters are named in reverse, which makes the order descending: for scores 50 and 20 this
// compares 20 with 50 and returns -1, so the 50 goes first.
std::int32_t Search::Sort(const Position& s2, const Position& s1) { return CompareScores(s1.Score, s2.Score); }

std::int32_t Search::Sort(const Board& s2, const Board& s1) { return CompareScores(s1.Score, s2.Score); }

std::int32_t Search::StaticExchangeEvaluation(const Square& examineSquare) {
  if (!examineSquare.Piece) return 0;
  const Piece& piece = *examineSquare.Piece;
  // Unattacked pieces score 0, whatever their defence; beyond this point the sum uses totals
  // already stored on the piece, and no exchange is played out.
  if (piece.AttackedValue == 0) return 0;
  return piece.PieceActionValue + piece.DefendedValue - piece.AttackedValue;
}

// Adds 0 to 2 plies: 15 moves with 8 pieces add 1, 30 moves with 14 pieces add none. A depth of up
// to 253 keeps the sum within eight bits.
std::uint8_t Search::ModifyDepth(std::uint8_t depth, std::int32_t possibleMoves, std::int32_t pieces) {
  // Fewer moves and fewer pieces: the same search sees further.
  int extra;
  if (possibleMoves <= 10)
    extra = 2;
  else if (possibleMoves <= 20)
    extra = pieces > 5 ? 1 : 2;
  else
    extra = pieces >= 14 ? 0 : (pieces > 5 ? 1 : 2);
  return static_cast<std::uint8_t>(depth + extra);
}
