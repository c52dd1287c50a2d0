/*
 * Gives a position a static score from the side to move's point of view, blending a middlegame and
 * an endgame value by the material phase. Evaluate first records the pawn and king attacks of both
 * sides in one Attacks record. EvaluateSide then scores each side's own features and adds its
 * pieces' attacks to the record. EvaluateThreats reads the attacks of both sides, so it must come
 * after both of those calls. The attack tables of Bitboards must have been built before any of
 * this runs.
 */
#include "Eval.h"

#include <algorithm>
#include <cstdlib>

#include "EvalWeights.h"
#include "Position.h"

namespace strong {

namespace {

// Bit 0 is a1, a dark square, and the pattern flips from rank to rank.
constexpr Bitboard DarkSquares = 0xAA55AA55AA55AA55ULL;
Bitboard AdjacentFiles(int file) { return (file > 0 ? FileBb(file - 1) : 0) | (file < 7 ? FileBb(file + 1) : 0); }

// The squares in front of a square for a colour, on its file and the two beside it.
Bitboard FrontSpan(int color, int square) {
  // The square's own rank is left out: for White on e4 the span is d5 to f8, 12 squares.
  const int rank = RankOf(square);
  Bitboard ahead = 0;
  if (color == White)
    for (int r = rank + 1; r < 8; ++r) ahead |= RankBb(r);
  else
    for (int r = rank - 1; r >= 0; --r) ahead |= RankBb(r);
  return ahead & (FileBb(FileOf(square)) | AdjacentFiles(FileOf(square)));
}

Bitboard PawnAttacksOf(int color, Bitboard pawns) {
  // Pawns on the rim are masked before the shift, or their capture would wrap round the board: a2
  // is 8, and 8 + 7 = 15 is h2.
  const Bitboard notA = ~FileBb(0), notH = ~FileBb(7);
  return color == White ? ((pawns & notA) << 7) | ((pawns & notH) << 9) : ((pawns & notA) >> 9) | ((pawns & notH) >> 7);
}

// What both sides' pieces attack, filled by the first pass and read by the second.
struct Attacks {
  // The pawn and king entries are set before EvaluateSide runs, the other pieces' entries by it.
  Bitboard by[2][6] = {};
  Bitboard all[2] = {};
  Bitboard twice[2] = {};  // squares attacked by at least two of the side's pieces
  Bitboard passed[2] = {};
  int kingAttackers[2] = {};
  int kingUnits[2] = {};
  void Add(int color, int type, Bitboard attacks) {
    by[color][type] |= attacks;
    // Must come before all is updated, or every attack would count as a second one. A side's pawns
    // are added in one call, so two pawns attacking the same square count there as one.
    twice[color] |= all[color] & attacks;
    all[color] |= attacks;
  }
};

// Scores one side's pawns, pieces and king shelter, and records its attacks. Of the opponent's
// attacks it reads only the pawns', which Evaluate has already set, so either colour may go first.
Score EvaluateSide(const Position& pos, int us, Attacks& at) {
  const EvalWeights& w = Weights;
  const int them = us ^ 1;
  Score score;
  const Bitboard occupied = pos.Occupied();
  const Bitboard ourPawns = pos.Pieces(us, Pawn), theirPawns = pos.Pieces(them, Pawn);
  // Squares held by our own pawns or king, or attacked by their pawns, do not count as mobility;
  // squares held by our other pieces do.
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
    // Counts ranks from the side's own edge, 0 to 7: a White pawn on e4 and a Black one on e5 both
    // get 3.
    const int relativeRank = us == White ? RankOf(square) : 7 - RankOf(square);
    if (!(ourPawns & AdjacentFiles(file))) score -= w.isolated;
    // Charged to each pawn that has one of its own ahead on the file, so two pawns cost it once
    // and three cost it twice.
    if (ourPawns & FileBb(file) & ~Bit(square) & FrontSpan(us, square)) score -= w.doubled;
    const bool phalanx = ourPawns & AdjacentFiles(file) & RankBb(RankOf(square));
    const bool supported = ourPawnAttacks & Bit(square);
    if (phalanx || supported) score += w.connected[relativeRank] * (phalanx ? 3 : 2);
    const int ahead = us == White ? square + 8 : square - 8;
    // Backward means that there are own pawns on the neighbouring files but all of them are
    // further advanced, while an enemy pawn covers the square ahead.
    if (!phalanx && !supported && (ourPawns & AdjacentFiles(file)) &&
        !(ourPawns & AdjacentFiles(file) & ~FrontSpan(us, square)) && (at.by[them][Pawn] & Bit(ahead)))
      score -= w.backward;
    if (!(theirPawns & FrontSpan(us, square))) {
      // The king term grows with the rank: on relative rank 5, with their king 4 from the square
      // ahead and ours 2, it is (4 * passedTheirKing - 2 * passedOurKing) * 5.
      Score passed = w.passedRank[relativeRank];
      // Stays on the board, because a pawn cannot stand on its last rank.
      const int stop = us == White ? square + 8 : square - 8;
      // In the endgame the kings' distances to the square ahead decide races.
      passed.eg +=
          (Distance(theirKing, stop) * w.passedTheirKing - Distance(pos.KingSquare(us), stop) * w.passedOurKing) *
          relativeRank;
      // A blocker of either colour counts, and costs more the further the pawn has come.
      if (pos.PieceOn(stop) != NoPiece) passed.eg -= w.passedBlocked * relativeRank;
      score += passed;
      at.passed[us] |= Bit(square);
    }
  }

  // Squares in the opponent's half that its pawns can never attack, guarded by ours.
  Bitboard theirPawnReach = 0;
  for (Bitboard b = theirPawns; b;) {
    const int square = PopLsb(b);
    // Covers what the pawn could attack now or after advancing on its own file: a Black pawn on d7
    // reaches c6 to c1 and e6 to e1.
    theirPawnReach |= FrontSpan(them, square) & AdjacentFiles(FileOf(square));
  }
  const Bitboard outpostRanks = us == White ? RankBb(3) | RankBb(4) | RankBb(5) : RankBb(4) | RankBb(3) | RankBb(2);
  const Bitboard outposts = outpostRanks & ourPawnAttacks & ~theirPawnReach;

  Bitboard knights = pos.Pieces(us, Knight);
  while (knights) {
    const int square = PopLsb(knights);
    const Bitboard attacks = KnightAttacks[square];
    if (outposts & Bit(square)) score += w.knightOutpost;
    at.Add(us, Knight, attacks);
    // A knight attacks at most 8 squares, so the index runs from 0 to 8 without a clamp.
    score += w.knightMobility[Count(attacks & mobilityArea)];
    // The comma keeps both updates under the condition: one more attacker, and units for each zone
    // square it hits.
    if (attacks & kingZone) ++attackers, units += w.attackWeight[Knight] * Count(attacks & kingZone);
  }
  Bitboard bishops = pos.Pieces(us, Bishop);
  if (Count(bishops) >= 2) score += w.bishopPair;
  while (bishops) {
    const int square = PopLsb(bishops);
    // Our queen does not block the ray, so a bishop behind her still attacks through her.
    const Bitboard attacks = BishopAttacks(square, occupied & ~pos.Pieces(us, Queen));
    at.Add(us, Bishop, attacks);
    if (outposts & Bit(square)) score += w.bishopOutpost;
    const Bitboard colour = (DarkSquares & Bit(square)) ? DarkSquares : ~DarkSquares;
    score -= w.bishopPawnSameColour * Count(ourPawns & colour);
    score += w.bishopMobility[std::min(Count(attacks & mobilityArea), 13)];
    if (attacks & kingZone) ++attackers, units += w.attackWeight[Bishop] * Count(attacks & kingZone);
  }
  Bitboard rooks = pos.Pieces(us, Rook);
  while (rooks) {
    const int square = PopLsb(rooks);
    // Our queens and rooks are both transparent, so doubled rooks each reach past the other.
    const Bitboard attacks = RookAttacks(square, occupied & ~pos.Pieces(us, Queen) & ~pos.Pieces(us, Rook));
    at.Add(us, Rook, attacks);
    score += w.rookMobility[std::min(Count(attacks & mobilityArea), 14)];
    const Bitboard file = FileBb(FileOf(square));
    if (!(file & ourPawns)) score += (file & theirPawns) ? w.rookHalfOpenFile : w.rookOpenFile;
    const int relativeRank = us == White ? RankOf(square) : 7 - RankOf(square);
    if (relativeRank == 6) score += w.rookOnSeventh;
    if (attacks & kingZone) ++attackers, units += w.attackWeight[Rook] * Count(attacks & kingZone);
  }
  Bitboard queens = pos.Pieces(us, Queen);
  while (queens) {
    const int square = PopLsb(queens);
    const Bitboard attacks = QueenAttacks(square, occupied);
    at.Add(us, Queen, attacks);
    // Measured from 12 squares: a queen with 7 scores -5 times the weight, one with 15 scores +3
    // times.
    const int mobility = Count(attacks & mobilityArea) - 12;
    score += w.queenMobility * mobility;
    if (attacks & kingZone) ++attackers, units += w.attackWeight[Queen] * Count(attacks & kingZone);
  }
  // Kept for EvaluateThreats, which adds the checks before turning them into an attack.
  at.kingAttackers[us] = attackers;
  at.kingUnits[us] = units;

  // Our king's shelter: our pawns on the three files before it.
  const int king = pos.KingSquare(us);
  const Bitboard shelterFiles = FileBb(FileOf(king)) | AdjacentFiles(FileOf(king));
  // The clamps keep both rows on the board when the king is near the far edge, where they fall
  // together.
  const Bitboard nearRows = us == White ? RankBb(std::min(RankOf(king) + 1, 7)) | RankBb(std::min(RankOf(king) + 2, 7))
                                        : RankBb(std::max(RankOf(king) - 1, 0)) | RankBb(std::max(RankOf(king) - 2, 0));
  score += w.shieldPawn * Count(ourPawns & shelterFiles & nearRows);
  // Files without a pawn of ours next to the king are charged only while the opponent has a queen.
  // The file range is clamped, so a king on h1 looks at g and h only.
  if (pos.Pieces(them, Queen))
    for (int f = std::max(FileOf(king) - 1, 0); f <= std::min(FileOf(king) + 1, 7); ++f)
      if (!(ourPawns & FileBb(f))) score -= w.kingOpenFile;
  return score;
}

// With both sides' attacks known: threats to pieces, checks against the king, free passed pawns.
Score EvaluateThreats(const Position& pos, int us, const Attacks& at, int& attackUnits) {
  const EvalWeights& w = Weights;
  const int them = us ^ 1;
  Score score;
  const Bitboard occupied = pos.Occupied();
  const Bitboard theirPieces = pos.Pieces(them);
  const Bitboard theirNonPawns = theirPieces & ~pos.Pieces(them, Pawn) & ~pos.Pieces(them, King);
  // Guarded by a pawn, or by two attackers where we do not have two ourselves.
  const Bitboard stronglyProtected = at.by[them][Pawn] | (at.twice[them] & ~at.twice[us]);
  const Bitboard defended = theirNonPawns & stronglyProtected;
  const Bitboard weak = theirPieces & ~stronglyProtected & at.all[us];

  // A minor piece threatens defended pieces too, pawns excepted; rooks and the king below count
  // only against weak ones.
  Bitboard targets = (defended | weak) & (at.by[us][Knight] | at.by[us][Bishop]);
  while (targets) score += w.threatByMinor[TypeOf(pos.PieceOn(PopLsb(targets)))];
  targets = weak & at.by[us][Rook];
  while (targets) score += w.threatByRook[TypeOf(pos.PieceOn(PopLsb(targets)))];
  if (weak & at.by[us][King]) score += w.threatByKing;
  // A weak piece hangs when nothing guards it, or when it is no pawn and we attack it twice.
  score += w.hanging * Count(weak & (~at.all[them] | (theirNonPawns & at.twice[us])));

  const Bitboard ourPawns = pos.Pieces(us, Pawn);
  const Bitboard safePawns = ourPawns & (~at.all[them] | at.all[us]);
  // The pawns' attacks are merged into one set, so a piece attacked by two pawns counts once.
  score += w.threatBySafePawn * Count(PawnAttacksOf(us, safePawns) & theirNonPawns);

  // Checks the opponent cannot answer by taking the checking piece at once.
  const int theirKing = pos.KingSquare(them) & 63;
  // Safe means not occupied by us and either unguarded, or guarded by their king alone while we
  // attack it twice.
  const Bitboard safe = ~pos.Pieces(us) & (~at.all[them] | (at.by[them][King] & ~at.twice[them] & at.twice[us]));
  // Seen from their king, these are the squares from which a rook or bishop would give check. Each
  // piece type below adds its weight once, however many such squares it reaches.
  const Bitboard rookLines = RookAttacks(theirKing, occupied), bishopLines = BishopAttacks(theirKing, occupied);
  int units = at.kingUnits[us];
  if (KnightAttacks[theirKing] & at.by[us][Knight] & safe) units += w.safeCheck[Knight];
  if (bishopLines & at.by[us][Bishop] & safe) units += w.safeCheck[Bishop];
  if (rookLines & at.by[us][Rook] & safe) units += w.safeCheck[Rook];
  if ((rookLines | bishopLines) & at.by[us][Queen] & safe & ~at.by[them][Queen]) units += w.safeCheck[Queen];
  // An attack counts when two pieces take part and the queen is among the attackers' army.
  attackUnits = (at.kingAttackers[us] >= 2 && pos.Pieces(us, Queen)) ? units * at.kingAttackers[us] : 0;

  // A passed pawn whose way to the last rank nobody blocks or guards runs.
  Bitboard passed = at.passed[us];
  while (passed) {
    const int square = PopLsb(passed);
    const int relativeRank = us == White ? RankOf(square) : 7 - RankOf(square);
    // The pawn is already off the set, so continue cannot loop for ever. Below rank 3 the factor
    // at the end of the loop would be negative: 5 * 2 - 13 = -3.
    if (relativeRank < 3) continue;
    const Bitboard path = FrontSpan(us, square) & FileBb(FileOf(square));
    const int stop = us == White ? square + 8 : square - 8;
    const Bitboard unsafe = at.all[them] | pos.Pieces(them);
    // Takes the best case that holds: the whole path empty of their pieces and unattacked, then
    // only the next square so, then a path that is empty but attacked.
    const int k = !(path & unsafe)        ? w.freePassed[0]
                  : !(Bit(stop) & unsafe) ? w.freePassed[1]
                  : !(path & occupied)    ? w.freePassed[2]
                                          : 0;
    // The factor climbs with the rank: 2, 7, 12 and 17 for relative ranks 3 to 6, before the
    // division by 4.
    score.eg += k * (5 * relativeRank - 13) / 4;
  }
  return score;
}

}  // namespace

int Evaluate(const Position& pos) {
  const EvalWeights& w = Weights;
  // A dead draw is exactly 0, without even the tempo bonus.
  if (pos.InsufficientMaterial()) return 0;
  Attacks at;
  // Both colours must be done before the first EvaluateSide, which reads the opponent's pawn
  // attacks.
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
  const auto danger = [&](int units) { return std::min(units * units * w.dangerScale / 64, w.dangerCap); };
  // Goes into the middlegame part only, so it fades as pieces leave. It is quadratic up to the
  // cap: 16 units give 4 times dangerScale, 32 give 16 times.
  score.mg += danger(whiteAttack) - danger(blackAttack);

  // The cap keeps the endgame weight from going negative. With mg 60, eg 20 and phase 12 the value
  // is (720 + 240) / 24 = 40.
  const int phase = std::min(pos.Phase(), 24);
  int value = (score.mg * phase + score.eg * (24 - phase)) / 24;

  // Without pawns a side up by less than a rook's worth of minor material rarely wins.
  const int strong = value > 0 ? White : Black;
  if (!pos.Pieces(strong, Pawn)) {
    const auto material = [&pos](int color) {
      return 3 * Count(pos.Pieces(color, Knight) | pos.Pieces(color, Bishop)) + 5 * Count(pos.Pieces(color, Rook)) +
             9 * Count(pos.Pieces(color, Queen));
    };
    // Rook against bishop is 5 - 3 = 2, so the value falls to an eighth. Queen against rook is 4,
    // which halves it, but only if the weaker side has no pawns either.
    const int margin = material(strong) - material(strong ^ 1);
    if (margin <= 3)
      value /= 8;
    else if (margin <= 4 && !pos.Pieces(strong ^ 1, Pawn))
      value /= 2;
  }
  const int fromSide = pos.SideToMove() == White ? value : -value;
  // Added after the change of sign, so the bonus goes to the side to move for either colour.
  return fromSide + w.tempo;
}

}  // namespace strong
