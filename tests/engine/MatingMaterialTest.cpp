/*
 * Asks HasMatingMaterial about both colours in each FEN position: a lone king, one bishop or one
 * knight cannot mate, while a pawn, a rook, a queen or two minor pieces can.
 */
#include <gtest/gtest.h>

#include "MatingMaterial.h"

namespace {

TEST(MatingMaterial, ALoneKingOrOneMinorPieceCannotMate) {
  // In the last row White's single knight gives false and Black's pawn gives true, so one side's
  // men do not count for the other.
  struct Case {
    const char* fen;
    bool white, black;
  } cases[] = {
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", false, false},   {"4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", false, false},
      {"4k3/8/8/8/8/8/8/1N2K3 w - - 0 1", false, false}, {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", true, false},
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", true, false},   {"3qk3/8/8/8/8/8/8/4K3 w - - 0 1", false, true},
      {"4k3/8/8/8/8/8/8/1NB1K3 w - - 0 1", true, false}, {"4k3/8/8/8/8/8/8/1NN1K3 w - - 0 1", true, false},
      {"2b1kb2/8/8/8/8/8/8/4K3 w - - 0 1", false, true}, {"4k3/p7/8/8/8/8/8/1N2K3 w - - 0 1", false, true},
  };
  for (const Case& c : cases) {
    Board board(c.fen);
    EXPECT_EQ(HasMatingMaterial(board, ChessPieceColor::White), c.white) << c.fen;
    EXPECT_EQ(HasMatingMaterial(board, ChessPieceColor::Black), c.black) << c.fen;
  }
}

}  // namespace
