#include "Psq.h"

#include <mutex>

#include "Bitboards.h"

namespace strong {

int PsqTableMg[12][64];
int PsqTableEg[12][64];

namespace {

// Tables as White sees the board: the first row is rank 8.
constexpr int PawnMg[64] = {
    0,   0,   0,   0,   0,   0,   0,   0,   //
    60,  60,  60,  60,  60,  60,  60,  60,  //
    10,  10,  20,  30,  30,  20,  10,  10,  //
    5,   5,   10,  25,  25,  10,  5,   5,   //
    0,   0,   0,   20,  20,  0,   0,   0,   //
    5,   -5,  -10, 0,   0,   -10, -5,  5,   //
    5,   10,  10,  -20, -20, 10,  10,  5,   //
    0,   0,   0,   0,   0,   0,   0,   0};
constexpr int PawnEg[64] = {
    0,  0,  0,  0,  0,  0,  0,  0,   //
    80, 80, 80, 80, 80, 80, 80, 80,  //
    50, 50, 50, 50, 50, 50, 50, 50,  //
    30, 30, 30, 30, 30, 30, 30, 30,  //
    15, 15, 15, 15, 15, 15, 15, 15,  //
    5,  5,  5,  5,  5,  5,  5,  5,   //
    0,  0,  0,  0,  0,  0,  0,  0,   //
    0,  0,  0,  0,  0,  0,  0,  0};
constexpr int KnightTable[64] = {
    -50, -40, -30, -30, -30, -30, -40, -50,  //
    -40, -20, 0,   0,   0,   0,   -20, -40,  //
    -30, 0,   10,  15,  15,  10,  0,   -30,  //
    -30, 5,   15,  20,  20,  15,  5,   -30,  //
    -30, 0,   15,  20,  20,  15,  0,   -30,  //
    -30, 5,   10,  15,  15,  10,  5,   -30,  //
    -40, -20, 0,   5,   5,   0,   -20, -40,  //
    -50, -40, -30, -30, -30, -30, -40, -50};
constexpr int BishopTable[64] = {
    -20, -10, -10, -10, -10, -10, -10, -20,  //
    -10, 0,   0,   0,   0,   0,   0,   -10,  //
    -10, 0,   5,   10,  10,  5,   0,   -10,  //
    -10, 5,   5,   10,  10,  5,   5,   -10,  //
    -10, 0,   10,  10,  10,  10,  0,   -10,  //
    -10, 10,  10,  10,  10,  10,  10,  -10,  //
    -10, 5,   0,   0,   0,   0,   5,   -10,  //
    -20, -10, -10, -10, -10, -10, -10, -20};
constexpr int RookTable[64] = {
    0,  0,  0,  0,  0,  0,  0,  0,   //
    5,  10, 10, 10, 10, 10, 10, 5,   //
    -5, 0,  0,  0,  0,  0,  0,  -5,  //
    -5, 0,  0,  0,  0,  0,  0,  -5,  //
    -5, 0,  0,  0,  0,  0,  0,  -5,  //
    -5, 0,  0,  0,  0,  0,  0,  -5,  //
    -5, 0,  0,  0,  0,  0,  0,  -5,  //
    0,  0,  0,  5,  5,  0,  0,  0};
constexpr int QueenTable[64] = {
    -20, -10, -10, -5, -5, -10, -10, -20,  //
    -10, 0,   0,   0,  0,  0,   0,   -10,  //
    -10, 0,   5,   5,  5,  5,   0,   -10,  //
    -5,  0,   5,   5,  5,  5,   0,   -5,   //
    0,   0,   5,   5,  5,  5,   0,   -5,   //
    -10, 5,   5,   5,  5,  5,   0,   -10,  //
    -10, 0,   5,   0,  0,  0,   0,   -10,  //
    -20, -10, -10, -5, -5, -10, -10, -20};
constexpr int KingMg[64] = {
    -30, -40, -40, -50, -50, -40, -40, -30,  //
    -30, -40, -40, -50, -50, -40, -40, -30,  //
    -30, -40, -40, -50, -50, -40, -40, -30,  //
    -30, -40, -40, -50, -50, -40, -40, -30,  //
    -20, -30, -30, -40, -40, -30, -30, -20,  //
    -10, -20, -20, -20, -20, -20, -20, -10,  //
    20,  20,  0,   0,   0,   0,   20,  20,   //
    20,  30,  10,  0,   0,   10,  30,  20};
constexpr int KingEg[64] = {
    -50, -40, -30, -20, -20, -30, -40, -50,  //
    -30, -20, -10, 0,   0,   -10, -20, -30,  //
    -30, -10, 20,  30,  30,  20,  -10, -30,  //
    -30, -10, 30,  40,  40,  30,  -10, -30,  //
    -30, -10, 30,  40,  40,  30,  -10, -30,  //
    -30, -10, 20,  30,  30,  20,  -10, -30,  //
    -30, -30, 0,   0,   0,   0,   -30, -30,  //
    -50, -30, -30, -30, -30, -30, -30, -50};

void Build() {
  const int* mg[6] = {PawnMg, KnightTable, BishopTable, RookTable, QueenTable, KingMg};
  const int* eg[6] = {PawnEg, KnightTable, BishopTable, RookTable, QueenTable, KingEg};
  for (int type = 0; type < 6; ++type) {
    for (int square = 0; square < 64; ++square) {
      const int whiteIndex = square ^ 56;  // the table's rank 8 comes first
      PsqTableMg[MakePiece(White, type)][square] = PieceValueMg[type] + mg[type][whiteIndex];
      PsqTableEg[MakePiece(White, type)][square] = PieceValueEg[type] + eg[type][whiteIndex];
      PsqTableMg[MakePiece(Black, type)][square] = -(PieceValueMg[type] + mg[type][square]);
      PsqTableEg[MakePiece(Black, type)][square] = -(PieceValueEg[type] + eg[type][square]);
    }
  }
}

}  // namespace

void InitPsq() {
  static std::once_flag once;
  std::call_once(once, Build);
}

}  // namespace strong
