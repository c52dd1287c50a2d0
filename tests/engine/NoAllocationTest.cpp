// The hot paths of the searches allocate nothing: counted by replacing the
// global allocation functions, in an executable of its own.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "Evaluation.h"
#include "HashTables.h"
#include "TestBoards.h"

namespace {

TEST(HotPaths, CopyMakeGenerateAndEvaluateAllocateNothing) {
  Board board = GeneratedBoard("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  HashTables tables;
  tables.MarkAncient();  // the evaluations are stored, as in a search
  const long before = AllocationCount();
  long moves = 0;
  for (int s = 0; s < 64; ++s) {
    const auto& piece = board.Squares[s].Piece;
    if (!piece || piece->PieceColor != board.WhoseMove) continue;
    for (std::uint8_t target : piece->ValidMoves) {
      Board copy = board.FastCopy();
      Board::MovePiece(copy, static_cast<std::uint8_t>(s), target, ChessPieceType::Queen);
      PieceValidMoves::GenerateValidMoves(copy);
      Evaluation::EvaluateBoardScore(tables, copy);
      ++moves;
    }
  }
  EXPECT_EQ(moves, 48);
  EXPECT_EQ(AllocationCount() - before, 0);
}

}  // namespace
