#pragma once

namespace strong {

// Material and placement of each piece on each square, middlegame and
// endgame, from White's view (Black's pieces count negative).
extern int PsqTableMg[12][64];
extern int PsqTableEg[12][64];
constexpr int PhaseWeight[6] = {0, 1, 1, 2, 4, 0};
constexpr int PieceValueMg[6] = {82, 337, 365, 477, 1025, 0};
constexpr int PieceValueEg[6] = {94, 281, 297, 512, 936, 0};

void InitPsq();

}  // namespace strong
