/*
 * Leaf counts of the move generator are compared with known totals, and the generated endgame
 * puzzles are checked for being playable exercises. The counting part runs fixed positions through
 * RunPerfTest. The puzzle part checks rules instead of exact squares, so it holds for whichever
 * position a puzzle maker returns.
 */
#include <gtest/gtest.h>

#include "Engine.h"
#include "PerformanceTest.h"
#include "Puzzle.h"
#include "TestBoards.h"

namespace {

TEST(PerformanceTest, CountsFromTheSideToMove) {
  struct Case {
    const char* fen;
    int depth;
    std::int64_t nodes;
  };
  // In the first position the rook has 7 squares up the a-file and 3 along the rank, and the king
  // has 5, giving 15. Depth 0 counts the position itself as 1.
  const Case cases[] = {
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", 1, 15},  // White's rook and king, not Black's king
      {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", 1, 16},  // and the long castling
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", 0, 1},
      {kStartFen, 1, 20},
      {kStartFen, 2, 400},
      {kStartFen, 3, 8902},
      {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2, 2039},
  };
  // One set of tables serves all the cases, so a count must not depend on what an earlier position
  // or depth left in it.
  HashTables tables;
  for (const Case& c : cases) {
    Board board = GeneratedBoard(c.fen);
    // The leading :: is needed: TEST makes a class derived from testing::Test, and inside it a
    // bare Test would name that base class instead of the namespace.
    const ::Test::PerformanceResult result = ::Test::RunPerfTest(tables, c.depth, board);
    EXPECT_EQ(result.Nodes, c.nodes) << c.fen << " depth " << c.depth;
    EXPECT_EQ(result.Depth, c.depth);
  }
  Engine engine("4k3/8/8/8/8/8/8/R3K3 b - - 0 1");
  Board board = engine.GetBoard();
  Engine::Regenerate(board);
  // The king on e8 can go to d8, d7, e7, f7 and f8; the rook on a1 covers none of them.
  EXPECT_EQ(::Test::GetPossibleBoards(tables, ChessPieceColor::Black, board).Positions.size(), 5u);
  EXPECT_EQ(::Test::GetOppositeColor(ChessPieceColor::Black), ChessPieceColor::White);
  EXPECT_EQ(::Test::GetOppositeColor(ChessPieceColor::White), ChessPieceColor::Black);
}

struct PuzzleKind {
  const char* name;
  std::unique_ptr<Engine> (*make)();
  // White's pieces besides the king. None in the second slot means there is just one, which the
  // piece count below depends on.
  ChessPieceType pieces[2];
};

TEST(Puzzle, EveryPuzzleIsALegalExerciseWithWhiteToMove) {
  const PuzzleKind kinds[] = {
      {"knight and bishop", Puzzle::NewPuzzleKnightBishopKing, {ChessPieceType::Knight, ChessPieceType::Bishop}},
      {"rook", Puzzle::NewPuzzleRookKing, {ChessPieceType::Rook, ChessPieceType::None}},
      {"pawn", Puzzle::NewPuzzlePawnKing, {ChessPieceType::Pawn, ChessPieceType::None}},
  };
  for (const PuzzleKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const std::unique_ptr<Engine> engine = kind.make();
    const Board& board = engine->GetBoard();
    EXPECT_EQ(board.WhoseMove, ChessPieceColor::White);
    EXPECT_FALSE(board.WhiteCheck || board.BlackCheck);
    EXPECT_FALSE(engine->IsGameOver());
    EXPECT_FALSE(board.Squares[63].Piece.has_value()) << "h1 is never drawn";
    // pawnSquare stays -1 in puzzles without a pawn, and the pawn checks at the end are then
    // skipped.
    int whiteKings = 0, blackKings = 0, blackKingSquare = -1, pawnSquare = -1, others = 0;
    for (int s = 0; s < 64; ++s) {
      const auto& piece = board.Squares[s].Piece;
      if (!piece) continue;
      EXPECT_FALSE(piece->Moved);
      if (piece->PieceType == ChessPieceType::King) {
        (piece->PieceColor == ChessPieceColor::White ? whiteKings : blackKings)++;
        if (piece->PieceColor == ChessPieceColor::Black) blackKingSquare = s;
      } else {
        EXPECT_EQ(piece->PieceColor, ChessPieceColor::White);
        EXPECT_TRUE(piece->PieceType == kind.pieces[0] || piece->PieceType == kind.pieces[1]);
        if (piece->PieceType == ChessPieceType::Pawn) pawnSquare = s;
        ++others;
      }
    }
    EXPECT_EQ(whiteKings, 1);
    EXPECT_EQ(blackKings, 1);
    EXPECT_EQ(others, kind.pieces[1] == ChessPieceType::None ? 1 : 2);
    if (pawnSquare >= 0) {
      // Indexes grow from a8 to h1, so a larger index puts the pawn on the black king's rank or
      // nearer to White's side. The bounds 9 (b7) and 55 (h2) keep it off the first and last
      // ranks, and off a7 as well.
      EXPECT_GT(pawnSquare, blackKingSquare);
      EXPECT_GE(pawnSquare, 9);
      EXPECT_LE(pawnSquare, 55);
    }
    // Cutting at the first space drops the piece placement and compares all the remaining FEN
    // fields at once.
    EXPECT_EQ(engine->FEN().substr(engine->FEN().find(' ')), " w - - 0 1") << "no castling, White to move";
  }
}

}  // namespace
