#pragma once

#include <cstdint>
#include <string>

#include "Bitboards.h"

namespace strong {

// A move in 16 bits: from, to and a kind. 0 is no move.
using Move = std::uint16_t;

enum MoveKind : int {
  Normal = 0,
  PromoteKnight = 1,
  PromoteBishop = 2,
  PromoteRook = 3,
  PromoteQueen = 4,
  EnPassant = 5,
  Castle = 6,  // the king's move; the rook follows
};

constexpr Move NoMove = 0;
constexpr Move MakeMove(int from, int to, int kind = Normal) {
  return static_cast<Move>(from | (to << 6) | (kind << 12));
}
constexpr int From(Move m) { return m & 63; }
constexpr int To(Move m) { return (m >> 6) & 63; }
constexpr int Kind(Move m) { return m >> 12; }
constexpr bool IsPromotion(Move m) { return Kind(m) >= PromoteKnight && Kind(m) <= PromoteQueen; }
constexpr int PromotionType(Move m) { return Kind(m); }  // Knight .. Queen share their numbers

// Coordinate text ("e2e4", "e7e8n"); castling as the king's two-square move.
std::string MoveText(Move m);

struct MoveList {
  Move moves[256];
  int size = 0;
  void Add(Move m) { moves[size++] = m; }
  const Move* begin() const { return moves; }
  const Move* end() const { return moves + size; }
};

}  // namespace strong
