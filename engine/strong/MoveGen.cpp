/*
 * Lists the side to move's moves by shifting and masking bitboards. GenerateMoves empties the
 * list, then the pawn, piece and castling helpers append to it. GenCaptures and GenQuiets split
 * GenAll between them with no move in both, so a caller may ask for one and later the other. A
 * king left in check is not noticed here, except on the castling path; GenerateLegal passes the
 * moves through Position::Legal for that.
 */
#include "MoveGen.h"

#include "Position.h"

namespace strong {

namespace {

void AddPromotions(MoveList& list, int from, int to, GenType type) {
  if (type != GenQuiets) list.Add(MakeMove(from, to, PromoteQueen));
  if (type != GenCaptures) {
    list.Add(MakeMove(from, to, PromoteKnight));
    list.Add(MakeMove(from, to, PromoteRook));
    list.Add(MakeMove(from, to, PromoteBishop));
  }
}

void PawnMoves(const Position& pos, MoveList& list, GenType type) {
  const int us = pos.SideToMove(), them = us ^ 1;
  const Bitboard pawns = pos.Pieces(us, Pawn);
  const Bitboard empty = ~pos.Occupied();
  const Bitboard enemies = pos.Pieces(them);
  const Bitboard lastRank = RankBb(us == White ? 7 : 0);
  const int up = us == White ? 8 : -8;
  const auto shift = [us](Bitboard b) { return us == White ? b << 8 : b >> 8; };

  const Bitboard single = shift(pawns) & empty;
  if (type != GenCaptures) {
    Bitboard quiet = single & ~lastRank;
    // A double step is a second shift of those pawns whose first step reached an empty square on
    // their third rank, so both squares are known to be empty: e2 shows up on e3, then on e4.
    Bitboard twice = shift(single & RankBb(us == White ? 2 : 5)) & empty;
    while (quiet) {
      const int to = PopLsb(quiet);
      // The shift lost the origin, so it is worked out backwards; up is -8 for Black, which makes
      // this to + 8.
      list.Add(MakeMove(to - up, to));
    }
    while (twice) {
      const int to = PopLsb(twice);
      list.Add(MakeMove(to - 2 * up, to));
    }
  }
  Bitboard promotions = single & lastRank;
  while (promotions) {
    const int to = PopLsb(promotions);
    AddPromotions(list, to - up, to, type);
  }
  Bitboard attackers = pawns;
  while (attackers) {
    const int from = PopLsb(attackers);
    Bitboard targets = PawnAttacks[us][from] & enemies;
    while (targets) {
      const int to = PopLsb(targets);
      if (Bit(to) & lastRank) {
        // Under-promotions with a capture count as quiet moves' company: the
        // quiescence search looks at the queen's only.
        if (type != GenQuiets) list.Add(MakeMove(from, to, PromoteQueen));
        if (type != GenCaptures) {
          list.Add(MakeMove(from, to, PromoteKnight));
          list.Add(MakeMove(from, to, PromoteRook));
          list.Add(MakeMove(from, to, PromoteBishop));
        }
      } else if (type != GenQuiets) {
        list.Add(MakeMove(from, to));
      }
    }
  }
  const int ep = pos.EnPassantSquare();
  if (ep != Position::NoSquare && type != GenQuiets) {
    // Pawns that can take on ep stand where an enemy pawn on ep would attack. For White and d6
    // (43) those are c5 (34) and e5 (36).
    Bitboard from = PawnAttacks[them][ep] & pawns;
    while (from) list.Add(MakeMove(PopLsb(from), ep, EnPassant));
  }
}

void PieceMoves(const Position& pos, MoveList& list, GenType type) {
  const int us = pos.SideToMove();
  const Bitboard occupied = pos.Occupied();
  const Bitboard targets = type == GenAll ? ~pos.Pieces(us) : type == GenCaptures ? pos.Pieces(us ^ 1) : ~occupied;
  for (int pieceType = Knight; pieceType <= King; ++pieceType) {
    Bitboard pieces = pos.Pieces(us, pieceType);
    while (pieces) {
      const int from = PopLsb(pieces);
      Bitboard attacks = pieceType == Knight   ? KnightAttacks[from]
                         : pieceType == Bishop ? BishopAttacks(from, occupied)
                         : pieceType == Rook   ? RookAttacks(from, occupied)
                         : pieceType == Queen  ? QueenAttacks(from, occupied)
                                               : KingAttacks[from];
      attacks &= targets;
      while (attacks) list.Add(MakeMove(from, PopLsb(attacks)));
    }
  }
}

void CastleMoves(const Position& pos, MoveList& list) {
  const int us = pos.SideToMove(), them = us ^ 1;
  // Moves Black's two bits down to where White's are, so 1 means king side and 2 queen side for
  // both.
  const int rights = pos.CastlingRights() >> (2 * us);
  if (!(rights & 3) || pos.InCheck()) return;
  const int king = us == White ? 4 : 60;
  const Bitboard occupied = pos.Occupied();
  // The rook is not looked for: the right is gone once it has moved or been captured.
  // Position::Legal accepts castling untested, so the attack checks must stay here.
  if ((rights & 1) && !(occupied & (Bit(king + 1) | Bit(king + 2))) && !pos.Attacked(king + 1, them, occupied) &&
      !pos.Attacked(king + 2, them, occupied))
    list.Add(MakeMove(king, king + 2, Castle));
  // The b-file square has to be empty for the rook, but may be attacked, as the king does not
  // cross it.
  if ((rights & 2) && !(occupied & (Bit(king - 1) | Bit(king - 2) | Bit(king - 3))) &&
      !pos.Attacked(king - 1, them, occupied) && !pos.Attacked(king - 2, them, occupied))
    list.Add(MakeMove(king, king - 2, Castle));
}

}  // namespace

void GenerateMoves(const Position& position, MoveList& list, GenType type) {
  list.size = 0;
  PawnMoves(position, list, type);
  PieceMoves(position, list, type);
  if (type != GenCaptures) CastleMoves(position, list);
}

void GenerateLegal(const Position& position, MoveList& list) {
  MoveList all;
  GenerateMoves(position, all, GenAll);
  list.size = 0;
  for (Move m : all)
    if (position.Legal(m)) list.Add(m);
}

}  // namespace strong
