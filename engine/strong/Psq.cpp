/*
 * Fills two signed lookup tables from the evaluation weights, once per process through InitPsq,
 * even when several threads call it.
 */
#include "Psq.h"

#include <mutex>

#include "Bitboards.h"
#include "EvalWeights.h"

namespace strong {

int PsqTableMg[12][64];
int PsqTableEg[12][64];

void BuildPsq() {
  const EvalWeights& w = Weights;
  for (int type = 0; type < 6; ++type) {
    for (int square = 0; square < 64; ++square) {
      const int whiteIndex = square ^ 56;  // the table's rank 8 comes first
      PsqTableMg[MakePiece(White, type)][square] = w.pieceValueMg[type] + w.psqMg[type][whiteIndex];
      PsqTableEg[MakePiece(White, type)][square] = w.pieceValueEg[type] + w.psqEg[type][whiteIndex];
      // Black reads the weights unflipped: a White piece on square 0 and a Black one on square 56
      // share weight 56.
      PsqTableMg[MakePiece(Black, type)][square] = -(w.pieceValueMg[type] + w.psqMg[type][square]);
      PsqTableEg[MakePiece(Black, type)][square] = -(w.pieceValueEg[type] + w.psqEg[type][square]);
    }
  }
}

void InitPsq() {
  static std::once_flag once;
  std::call_once(once, BuildPsq);
}

}  // namespace strong
