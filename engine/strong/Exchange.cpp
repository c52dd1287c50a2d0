/*
 * Plays out the captures on one square without making a move. The forward loop notes in gain what
 * each capture would bring its maker, and the backward pass then lets either side stop where going
 * on would cost it.
 */
#include "Exchange.h"

#include <algorithm>

#include "Position.h"

namespace strong {

int StaticExchange(const Position& pos, Move m) {
  if (Kind(m) == Castle) return 0;
  const int from = From(m), to = To(m);
  int gain[32];
  int depth = 0;
  Bitboard occupied = pos.Occupied();
  int captured = Kind(m) == EnPassant ? Pawn : pos.PieceOn(to) == NoPiece ? -1 : TypeOf(pos.PieceOn(to));
  gain[0] = captured < 0 ? 0 : SeeValue[captured];
  int onSquare = TypeOf(pos.PieceOn(from));
  if (IsPromotion(m)) {
    gain[0] += SeeValue[PromotionType(m)] - SeeValue[Pawn];
    onSquare = PromotionType(m);
  }
  if (Kind(m) == EnPassant) occupied ^= Bit(pos.SideToMove() == White ? to - 8 : to + 8);
  occupied ^= Bit(from);
  const Bitboard diagonal =
      pos.Pieces(White, Bishop) | pos.Pieces(Black, Bishop) | pos.Pieces(White, Queen) | pos.Pieces(Black, Queen);
  const Bitboard straight =
      pos.Pieces(White, Rook) | pos.Pieces(Black, Rook) | pos.Pieces(White, Queen) | pos.Pieces(Black, Queen);
  Bitboard attackers = pos.AttackersTo(to, occupied) & occupied;
  int side = pos.SideToMove() ^ 1;
  for (;;) {
    Bitboard ours = attackers & pos.Pieces(side);
    if (!ours) break;
    int type = Pawn;
    Bitboard pick = 0;
    for (; type <= King; ++type) {
      pick = ours & pos.Pieces(side, type);
      if (pick) break;
    }
    // A king may not take where the other side still defends.
    if (type == King && (attackers & pos.Pieces(side ^ 1))) break;
    ++depth;
    gain[depth] = SeeValue[onSquare] - gain[depth - 1];
    if (depth == 31) break;
    onSquare = type;
    occupied ^= pick & (~pick + 1);
    // The piece just used may have blocked a bishop, rook or queen behind it, which now joins in.
    attackers |= (BishopAttacks(to, occupied) & diagonal) | (RookAttacks(to, occupied) & straight);
    attackers &= occupied;
    side ^= 1;
  }
  while (depth > 0) {
    // A queen takes a defended pawn: gain is 100, then 900 - 100 = 800. The defender prefers 800,
    // so gain[0] becomes -800.
    gain[depth - 1] = -std::max(-gain[depth - 1], gain[depth]);
    --depth;
  }
  return gain[0];
}

}  // namespace strong
