#pragma once

#include <cstddef>
#include <functional>

namespace strong {

// A middlegame and an endgame value, blended by the game's phase.
struct Score {
  int mg = 0, eg = 0;
  constexpr Score& operator+=(Score o) {
    mg += o.mg;
    eg += o.eg;
    return *this;
  }
  constexpr Score& operator-=(Score o) {
    mg -= o.mg;
    eg -= o.eg;
    return *this;
  }
};
constexpr Score S(int mg, int eg) { return {mg, eg}; }
constexpr Score operator*(Score s, int k) { return {s.mg * k, s.eg * k}; }

// Every weight of the full-strength evaluation in one set, so that a tuner can
// change them at run time. Only ints and Scores: the tuner walks them as ints.
struct EvalWeights {
  int pieceValueMg[6];
  int pieceValueEg[6];
  // Placement as White sees the board, the first row rank 8 (pawn .. king).
  int psqMg[6][64];
  int psqEg[6][64];

  Score knightMobility[9];
  Score bishopMobility[14];
  Score rookMobility[15];
  Score queenMobility;  // per square reached beyond twelve

  Score passedRank[8];  // beside the placement tables' advance of every pawn
  int passedTheirKing;  // endgame, per square of their king's distance to the stop square, per rank
  int passedOurKing;
  int passedBlocked;
  int freePassed[3];  // a free path, a free stop square, an empty path
  Score doubled;
  Score isolated;
  Score backward;
  Score connected[8];

  Score bishopPair;
  Score rookOpenFile;
  Score rookHalfOpenFile;
  Score rookOnSeventh;
  Score knightOutpost;
  Score bishopOutpost;
  Score bishopPawnSameColour;  // each of our pawns on the bishop's colour

  Score shieldPawn;
  Score kingOpenFile;  // a file by the king without a pawn of its own
  int attackWeight[6];
  int safeCheck[6];
  int dangerScale;  // danger = units^2 * scale / 64
  int dangerCap;

  // By the attacked piece's type (pawn .. king).
  Score threatByMinor[6];
  Score threatByRook[6];
  Score threatByKing;
  Score hanging;
  Score threatBySafePawn;

  int tempo;
};

// The set the evaluation reads. The search only reads it; a tuner may change
// it between searches, then call BuildPsq().
extern EvalWeights Weights;
extern const EvalWeights DefaultWeights;

// Every weight, by its field's name: `count` ints from `values`, read as
// middlegame and endgame pairs when `scores` is set.
using WeightVisitor = std::function<void(const char* name, int* values, std::size_t count, bool scores)>;
void ForEachWeight(EvalWeights& weights, const WeightVisitor& f);

}  // namespace strong
