#include <gtest/gtest.h>

#include "AttackTest.h"
#include "TestBoards.h"

namespace {

struct Tally {
  int compared = 0, checks = 0, declined = 0;
};

// Every pseudo-legal move below the board, to the depth: the attack test on the
// made move must give what generating its moves gives.
void CompareBelow(Board& board, int depth, Tally& tally) {
  for (int s = 0; s < 64; ++s) {
    const auto& piece = board.Squares[s].Piece;
    if (!piece || piece->PieceColor != board.WhoseMove) continue;
    for (std::uint8_t target : piece->ValidMoves) {
      Board quick = board.FastCopy();
      const bool applies = !AttackTest::MakeMove(board, static_cast<std::uint8_t>(s), target, quick);
      Board generated = board.FastCopy();
      Board::MovePiece(generated, static_cast<std::uint8_t>(s), target, ChessPieceType::Queen);
      PieceValidMoves::GenerateValidMoves(generated);
      if (!applies) {
        ++tally.declined;
      } else {
        ++tally.compared;
        const std::string where =
            Board::Fen(false, board) + " move " + std::to_string(s) + "-" + std::to_string(target);
        ASSERT_EQ(quick.WhiteCheck, generated.WhiteCheck) << where;
        ASSERT_EQ(quick.BlackCheck, generated.BlackCheck) << where;
        ASSERT_EQ(quick.WhiteKingPosition, generated.WhiteKingPosition) << where;
        ASSERT_EQ(quick.BlackKingPosition, generated.BlackKingPosition) << where;
        ASSERT_EQ(quick.EndGamePhase, generated.EndGamePhase) << where;
        tally.checks += generated.WhiteCheck || generated.BlackCheck;
      }
      if (depth > 1) CompareBelow(generated, depth - 1, tally);
    }
  }
}

// Positions with checks by every kind of piece, pins, both castlings, en
// passant (also one that would expose the king), promotions and endgames.
TEST(AttackTest, GivesTheGeneratorsCheckFlagsAfterEveryMove) {
  const char* fens[] = {
      kStartFen,
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
      "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
      "8/8/3k4/3pP3/8/8/8/4K3 w - d6 0 1",
      "8/8/8/KPp4r/8/8/8/4k3 w - c6 0 1",
      "4k3/1P6/8/8/8/8/6p1/4K3 w - - 0 1",
      "3k4/8/8/8/8/8/8/R3K2R b KQ - 0 1",
  };
  Tally tally;
  for (const char* fen : fens) {
    Board board = GeneratedBoard(fen);
    CompareBelow(board, 3, tally);
  }
  EXPECT_GT(tally.compared, 50000);
  EXPECT_GT(tally.checks, 1000);  // the walk meets many checks, not only quiet moves
}

TEST(AttackTest, DeclinesWhereTheGeneratorLooksAtTheKingsThemselves) {
  struct Row {
    const char* fen;
    std::uint8_t whiteKing, blackKing;
    bool applies;
  };
  const Row rows[] = {
      {"8/8/8/3kK3/8/8/8/8 w - - 0 1", 28, 27, false},   // side by side
      {"8/8/3k4/4K3/8/8/8/8 w - - 0 1", 28, 19, false},  // diagonal neighbours
      {"8/8/8/8/8/8/8/4K3 w - - 0 1", 60, 4, false},     // no black king
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", 59, 4, false},   // not where it is said to be
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", 60, 4, true},
  };
  for (const Row& row : rows) {
    Board board = GeneratedBoard(row.fen);
    board.WhiteCheck = board.BlackCheck = true;
    EXPECT_EQ(AttackTest::SetCheckFlags(board, row.whiteKing, row.blackKing), row.applies) << row.fen;
    if (!row.applies) {
      EXPECT_TRUE(board.WhiteCheck && board.BlackCheck) << "changed nothing: " << row.fen;
    }
  }
}

}  // namespace
