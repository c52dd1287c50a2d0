#include "Eval.h"

#include <algorithm>
#include <cstdlib>

#include "Position.h"

namespace strong {

namespace {

struct Score {
  int mg = 0, eg = 0;
  Score& operator+=(Score o) {
    mg += o.mg;
    eg += o.eg;
    return *this;
  }
  Score& operator-=(Score o) {
    mg -= o.mg;
    eg -= o.eg;
    return *this;
  }
};
constexpr Score S(int mg, int eg) { return {mg, eg}; }
Score operator*(Score s, int k) { return {s.mg * k, s.eg * k}; }

constexpr Score KnightMobility[9] = {S(-38, -33), S(-25, -23), S(-12, -12), S(0, -2), S(6, 6),
                                     S(12, 11),   S(16, 14),   S(20, 16),   S(24, 18)};
constexpr Score BishopMobility[14] = {S(-25, -30), S(-11, -16), S(5, -2),  S(12, 6),  S(18, 14), S(24, 20), S(28, 26),
                                      S(31, 30),   S(34, 34),   S(37, 37), S(40, 39), S(43, 41), S(45, 43), S(47, 45)};
constexpr Score RookMobility[15] = {S(-30, -40), S(-16, -18), S(-6, -4), S(-2, 6),  S(0, 14),
                                    S(4, 22),    S(8, 30),    S(12, 36), S(15, 42), S(18, 47),
                                    S(20, 52),   S(22, 56),   S(24, 59), S(26, 62), S(28, 64)};
constexpr int QueenMobilityMg = 1, QueenMobilityEg = 2;

// Beside the placement tables' advance of every pawn: what a free path adds.
constexpr Score PassedRank[8] = {S(0, 0), S(0, 5), S(0, 8), S(5, 15), S(15, 30), S(30, 55), S(50, 80), S(0, 0)};
constexpr Score Doubled = S(10, 22);
constexpr Score Isolated = S(10, 14);
constexpr Score BishopPair = S(30, 55);
constexpr Score RookOpenFile = S(28, 10);
constexpr Score RookHalfOpenFile = S(12, 8);
constexpr Score RookOnSeventh = S(10, 25);
constexpr Score ShieldPawn = S(12, 0);
constexpr int Tempo = 12;
constexpr Bitboard DarkSquares = 0xAA55AA55AA55AA55ULL;
constexpr int AttackWeight[6] = {0, 2, 2, 3, 5, 0};
constexpr int SafeCheck[6] = {0, 5, 3, 5, 6, 0};
constexpr Score Connected[8] = {S(0, 0), S(2, 1), S(4, 2), S(4, 3), S(8, 6), S(15, 12), S(25, 20), S(0, 0)};
// By the attacked piece's type (pawn .. king).
constexpr Score ThreatByMinor[6] = {S(2, 14), S(25, 20), S(30, 22), S(45, 30), S(45, 60), S(0, 0)};
constexpr Score ThreatByRook[6] = {S(2, 20), S(22, 30), S(25, 28), S(0, 18), S(35, 22), S(0, 0)};
constexpr Score ThreatByKing = S(12, 40);
constexpr Score Hanging = S(40, 18);
constexpr Score ThreatBySafePawn = S(100, 45);
constexpr Score KnightOutpost = S(28, 14);
constexpr Score BishopOutpost = S(14, 6);
constexpr Score Backward = S(8, 12);
constexpr Score KingOpenFile = S(22, 0);         // a file by the king without a pawn of its own
constexpr Score BishopPawnSameColour = S(2, 5);  // each of our pawns on the bishop's colour

Bitboard AdjacentFiles(int file) { return (file > 0 ? FileBb(file - 1) : 0) | (file < 7 ? FileBb(file + 1) : 0); }

// The squares in front of a square for a colour, on its file and the two beside it.
Bitboard FrontSpan(int color, int square) {
  const int rank = RankOf(square);
  Bitboard ahead = 0;
  if (color == White)
    for (int r = rank + 1; r < 8; ++r) ahead |= RankBb(r);
  else
    for (int r = rank - 1; r >= 0; --r) ahead |= RankBb(r);
  return ahead & (FileBb(FileOf(square)) | AdjacentFiles(FileOf(square)));
}

Bitboard PawnAttacksOf(int color, Bitboard pawns) {
  const Bitboard notA = ~FileBb(0), notH = ~FileBb(7);
  return color == White ? ((pawns & notA) << 7) | ((pawns & notH) << 9) : ((pawns & notA) >> 9) | ((pawns & notH) >> 7);
}

// What both sides' pieces attack, filled by the first pass and read by the second.
struct Attacks {
  Bitboard by[2][6] = {};
  Bitboard all[2] = {};
  Bitboard twice[2] = {};  // squares attacked by at least two of the side's pieces
  Bitboard passed[2] = {};
  int kingAttackers[2] = {};
  int kingUnits[2] = {};
  void Add(int color, int type, Bitboard attacks) {
    by[color][type] |= attacks;
    twice[color] |= all[color] & attacks;
    all[color] |= attacks;
  }
};

Score EvaluateSide(const Position& pos, int us, Attacks& at) {
  const int them = us ^ 1;
  Score score;
  const Bitboard occupied = pos.Occupied();
  const Bitboard ourPawns = pos.Pieces(us, Pawn), theirPawns = pos.Pieces(them, Pawn);
  const Bitboard mobilityArea = ~(pos.Pieces(us) & (ourPawns | pos.Pieces(us, King))) & ~at.by[them][Pawn];
  const int theirKing = pos.KingSquare(them) & 63;  // a position has both kings: the mask tells the compiler
  const Bitboard kingZone = KingAttacks[theirKing] | Bit(theirKing);
  int attackers = 0, units = 0;

  // Pawns: doubled, isolated, connected and passed.
  const Bitboard ourPawnAttacks = at.by[us][Pawn];
  Bitboard pawns = ourPawns;
  while (pawns) {
    const int square = PopLsb(pawns);
    const int file = FileOf(square);
    const int relativeRank = us == White ? RankOf(square) : 7 - RankOf(square);
    if (!(ourPawns & AdjacentFiles(file))) score -= Isolated;
    if (ourPawns & FileBb(file) & ~Bit(square) & FrontSpan(us, square)) score -= Doubled;
    const bool phalanx = ourPawns & AdjacentFiles(file) & RankBb(RankOf(square));
    const bool supported = ourPawnAttacks & Bit(square);
    if (phalanx || supported) score += Connected[relativeRank] * (phalanx ? 3 : 2);
    const int ahead = us == White ? square + 8 : square - 8;
    if (!phalanx && !supported && (ourPawns & AdjacentFiles(file)) &&
        !(ourPawns & AdjacentFiles(file) & ~FrontSpan(us, square)) && (at.by[them][Pawn] & Bit(ahead)))
      score -= Backward;
    if (!(theirPawns & FrontSpan(us, square))) {
      Score passed = PassedRank[relativeRank];
      const int stop = us == White ? square + 8 : square - 8;
      // In the endgame the kings' distances to the square ahead decide races.
      passed.eg += (Distance(theirKing, stop) * 5 - Distance(pos.KingSquare(us), stop) * 2) * relativeRank;
      if (pos.PieceOn(stop) != NoPiece) passed.eg -= 4 * relativeRank;
      score += passed;
      at.passed[us] |= Bit(square);
    }
  }

  // Squares in the opponent's half that its pawns can never attack, guarded by ours.
  Bitboard theirPawnReach = 0;
  for (Bitboard b = theirPawns; b;) {
    const int square = PopLsb(b);
    theirPawnReach |= FrontSpan(them, square) & AdjacentFiles(FileOf(square));
  }
  const Bitboard outpostRanks = us == White ? RankBb(3) | RankBb(4) | RankBb(5) : RankBb(4) | RankBb(3) | RankBb(2);
  const Bitboard outposts = outpostRanks & ourPawnAttacks & ~theirPawnReach;

  Bitboard knights = pos.Pieces(us, Knight);
  while (knights) {
    const int square = PopLsb(knights);
    const Bitboard attacks = KnightAttacks[square];
    if (outposts & Bit(square)) score += KnightOutpost;
    at.Add(us, Knight, attacks);
    score += KnightMobility[Count(attacks & mobilityArea)];
    if (attacks & kingZone) ++attackers, units += AttackWeight[Knight] * Count(attacks & kingZone);
  }
  Bitboard bishops = pos.Pieces(us, Bishop);
  if (Count(bishops) >= 2) score += BishopPair;
  while (bishops) {
    const int square = PopLsb(bishops);
    const Bitboard attacks = BishopAttacks(square, occupied & ~pos.Pieces(us, Queen));
    at.Add(us, Bishop, attacks);
    if (outposts & Bit(square)) score += BishopOutpost;
    const Bitboard colour = (DarkSquares & Bit(square)) ? DarkSquares : ~DarkSquares;
    score -= BishopPawnSameColour * Count(ourPawns & colour);
    score += BishopMobility[std::min(Count(attacks & mobilityArea), 13)];
    if (attacks & kingZone) ++attackers, units += AttackWeight[Bishop] * Count(attacks & kingZone);
  }
  Bitboard rooks = pos.Pieces(us, Rook);
  while (rooks) {
    const int square = PopLsb(rooks);
    const Bitboard attacks = RookAttacks(square, occupied & ~pos.Pieces(us, Queen) & ~pos.Pieces(us, Rook));
    at.Add(us, Rook, attacks);
    score += RookMobility[std::min(Count(attacks & mobilityArea), 14)];
    const Bitboard file = FileBb(FileOf(square));
    if (!(file & ourPawns)) score += (file & theirPawns) ? RookHalfOpenFile : RookOpenFile;
    const int relativeRank = us == White ? RankOf(square) : 7 - RankOf(square);
    if (relativeRank == 6) score += RookOnSeventh;
    if (attacks & kingZone) ++attackers, units += AttackWeight[Rook] * Count(attacks & kingZone);
  }
  Bitboard queens = pos.Pieces(us, Queen);
  while (queens) {
    const int square = PopLsb(queens);
    const Bitboard attacks = QueenAttacks(square, occupied);
    at.Add(us, Queen, attacks);
    const int mobility = Count(attacks & mobilityArea) - 12;
    score += S(QueenMobilityMg * mobility, QueenMobilityEg * mobility);
    if (attacks & kingZone) ++attackers, units += AttackWeight[Queen] * Count(attacks & kingZone);
  }
  at.kingAttackers[us] = attackers;
  at.kingUnits[us] = units;

  // Our king's shelter: our pawns on the three files before it.
  const int king = pos.KingSquare(us);
  const Bitboard shelterFiles = FileBb(FileOf(king)) | AdjacentFiles(FileOf(king));
  const Bitboard nearRows = us == White ? RankBb(std::min(RankOf(king) + 1, 7)) | RankBb(std::min(RankOf(king) + 2, 7))
                                        : RankBb(std::max(RankOf(king) - 1, 0)) | RankBb(std::max(RankOf(king) - 2, 0));
  score += ShieldPawn * Count(ourPawns & shelterFiles & nearRows);
  if (pos.Pieces(them, Queen))
    for (int f = std::max(FileOf(king) - 1, 0); f <= std::min(FileOf(king) + 1, 7); ++f)
      if (!(ourPawns & FileBb(f))) score -= KingOpenFile;
  return score;
}

// With both sides' attacks known: threats to pieces, checks against the king, free passed pawns.
Score EvaluateThreats(const Position& pos, int us, const Attacks& at, int& attackUnits) {
  const int them = us ^ 1;
  Score score;
  const Bitboard occupied = pos.Occupied();
  const Bitboard theirPieces = pos.Pieces(them);
  const Bitboard theirNonPawns = theirPieces & ~pos.Pieces(them, Pawn) & ~pos.Pieces(them, King);
  const Bitboard stronglyProtected = at.by[them][Pawn] | (at.twice[them] & ~at.twice[us]);
  const Bitboard defended = theirNonPawns & stronglyProtected;
  const Bitboard weak = theirPieces & ~stronglyProtected & at.all[us];

  Bitboard targets = (defended | weak) & (at.by[us][Knight] | at.by[us][Bishop]);
  while (targets) score += ThreatByMinor[TypeOf(pos.PieceOn(PopLsb(targets)))];
  targets = weak & at.by[us][Rook];
  while (targets) score += ThreatByRook[TypeOf(pos.PieceOn(PopLsb(targets)))];
  if (weak & at.by[us][King]) score += ThreatByKing;
  score += Hanging * Count(weak & (~at.all[them] | (theirNonPawns & at.twice[us])));

  const Bitboard ourPawns = pos.Pieces(us, Pawn);
  const Bitboard safePawns = ourPawns & (~at.all[them] | at.all[us]);
  score += ThreatBySafePawn * Count(PawnAttacksOf(us, safePawns) & theirNonPawns);

  // Checks the opponent cannot answer by taking the checking piece at once.
  const int theirKing = pos.KingSquare(them) & 63;
  const Bitboard safe = ~pos.Pieces(us) & (~at.all[them] | (at.by[them][King] & ~at.twice[them] & at.twice[us]));
  const Bitboard rookLines = RookAttacks(theirKing, occupied), bishopLines = BishopAttacks(theirKing, occupied);
  int units = at.kingUnits[us];
  if (KnightAttacks[theirKing] & at.by[us][Knight] & safe) units += SafeCheck[Knight];
  if (bishopLines & at.by[us][Bishop] & safe) units += SafeCheck[Bishop];
  if (rookLines & at.by[us][Rook] & safe) units += SafeCheck[Rook];
  if ((rookLines | bishopLines) & at.by[us][Queen] & safe & ~at.by[them][Queen]) units += SafeCheck[Queen];
  // An attack counts when two pieces take part and the queen is among the attackers' army.
  attackUnits = (at.kingAttackers[us] >= 2 && pos.Pieces(us, Queen)) ? units * at.kingAttackers[us] : 0;

  // A passed pawn whose way to the last rank nobody blocks or guards runs.
  Bitboard passed = at.passed[us];
  while (passed) {
    const int square = PopLsb(passed);
    const int relativeRank = us == White ? RankOf(square) : 7 - RankOf(square);
    if (relativeRank < 3) continue;
    const Bitboard path = FrontSpan(us, square) & FileBb(FileOf(square));
    const int stop = us == White ? square + 8 : square - 8;
    const Bitboard unsafe = at.all[them] | pos.Pieces(them);
    const int k = !(path & unsafe) ? 35 : !(Bit(stop) & unsafe) ? 20 : !(path & occupied) ? 9 : 0;
    score.eg += k * (5 * relativeRank - 13) / 4;
  }
  return score;
}

}  // namespace

int Evaluate(const Position& pos) {
  if (pos.InsufficientMaterial()) return 0;
  Attacks at;
  for (int color : {White, Black}) {
    at.Add(color, Pawn, PawnAttacksOf(color, pos.Pieces(color, Pawn)));
    at.Add(color, King, KingAttacks[pos.KingSquare(color) & 63]);
  }
  Score score{pos.PsqMg(), pos.PsqEg()};
  score += EvaluateSide(pos, White, at);
  score -= EvaluateSide(pos, Black, at);
  int whiteAttack = 0, blackAttack = 0;
  score += EvaluateThreats(pos, White, at, whiteAttack);
  score -= EvaluateThreats(pos, Black, at, blackAttack);
  // The danger to a king grows faster than the number of its attackers.
  const auto danger = [](int units) { return std::min(units * units / 8, 600); };
  score.mg += danger(whiteAttack) - danger(blackAttack);

  const int phase = std::min(pos.Phase(), 24);
  int value = (score.mg * phase + score.eg * (24 - phase)) / 24;

  // Without pawns a side up by less than a rook's worth of minor material rarely wins.
  const int strong = value > 0 ? White : Black;
  if (!pos.Pieces(strong, Pawn)) {
    const auto material = [&pos](int color) {
      return 3 * Count(pos.Pieces(color, Knight) | pos.Pieces(color, Bishop)) + 5 * Count(pos.Pieces(color, Rook)) +
             9 * Count(pos.Pieces(color, Queen));
    };
    const int margin = material(strong) - material(strong ^ 1);
    if (margin <= 3)
      value /= 8;
    else if (margin <= 4 && !pos.Pieces(strong ^ 1, Pawn))
      value /= 2;
  }
  const int fromSide = pos.SideToMove() == White ? value : -value;
  return fromSide + Tempo;
}

}  // namespace strong
