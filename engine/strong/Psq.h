#pragma once

namespace strong {

// Material and placement of each piece on each square, middlegame and
// endgame, from White's view (Black's pieces count negative), built from the
// evaluation's weights.
extern int PsqTableMg[12][64];
extern int PsqTableEg[12][64];
constexpr int PhaseWeight[6] = {0, 1, 1, 2, 4, 0};

void InitPsq();
// Builds the tables again from the weights as they are now (a tuner's step;
// not while a search runs). Positions set before keep their old sums.
void BuildPsq();

}  // namespace strong
