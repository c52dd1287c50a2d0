/*
 * Checks how a position finds its move in the opening book and how the book's text becomes moves.
 * Positions come from a FEN or from coordinate moves played from the start, and
 * Engine::FindPlayBookMove looks them up in the built-in book or in a small one made by the test.
 * The token parser and the move check that the book offers are also called directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Book.h"
#include "Engine.h"
#include "LegalMoves.h"
#include "TestBoards.h"

namespace {

std::string Coordinate(const MoveContent& move) {
  return ToCoordinate({move.MovingPiecePrimary.SrcPosition, move.MovingPiecePrimary.DstPosition, ChessPieceType::None});
}

// The position after coordinate moves played from the start.
Board AfterMoves(const std::vector<std::string>& moves) {
  Board board = GeneratedBoard(kStartFen);
  // Both results are dereferenced unchecked, so each text must parse and be legal in the position
  // reached so far. An empty list gives the start position.
  for (const std::string& text : moves) board = *PlayLegalMove(board, *ParseCoordinate(text));
  return board;
}

TEST(FindPlayBookMove, PlaysTheFirstListedMoveWhateverItsWeight) {
  struct Case {
    std::vector<std::string> played;
    const char* expected;
  };
  const Case cases[] = {
      {{}, "e2e4"},
      {{"e2e4"}, "c7c5"},
      {{"c2c4"}, "g7g6"},  // listed first, although e7e5 weighs more
      {{"e2e4", "e7e5"}, "g1f3"},
      {{"f2f4", "d7d5", "g1f3"}, "g7g6"},  // the one token without a weight
  };
  const std::vector<OpeningMove> book = Book::PopulateOpeningBook();
  for (const Case& c : cases) {
    const Board board = AfterMoves(c.played);
    MoveContent bestMove;
    ASSERT_TRUE(Engine::FindPlayBookMove(bestMove, board, book)) << Board::Fen(true, board);
    EXPECT_EQ(Coordinate(bestMove), c.expected) << Board::Fen(true, board);
  }
}

TEST(FindPlayBookMove, UnknownPositionOrOtherSideToMoveLeavesTheMoveUnchanged) {
  const std::vector<OpeningMove> book = Book::PopulateOpeningBook();
  const char* fens[] = {
      "4k3/8/8/8/8/8/8/4K3 w - - 0 1",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1",  // the start placement, Black to move
  };
  for (const char* fen : fens) {
    // The a2a3 put in beforehand makes any write to the move visible when the lookup fails. The
    // second position differs from a book position only in the side to move, so matching the
    // placement alone would be caught.
    MoveContent bestMove("a2a3");
    EXPECT_FALSE(Engine::FindPlayBookMove(bestMove, GeneratedBoard(fen), book)) << fen;
    EXPECT_EQ(Coordinate(bestMove), "a2a3") << fen;
  }
}

TEST(FindPlayBookMove, FirstMatchingEntryWinsAndEntriesWithoutMovesAreSkipped) {
  // All three entries fit the start position. The first has nothing to play, the second gives
  // d2d4, and c2c4 would appear only if a later match replaced an earlier one.
  std::vector<OpeningMove> book(3);
  book[0].StartingFEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";      // no moves
  book[1].StartingFEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";  // six fields still match
  Book::ParseMoveLine("d2d4 e2e4", book[1].Moves);
  book[2].StartingFEN = book[0].StartingFEN;
  Book::ParseMoveLine("c2c4", book[2].Moves);
  MoveContent bestMove;
  ASSERT_TRUE(Engine::FindPlayBookMove(bestMove, GeneratedBoard(kStartFen), book));
  EXPECT_EQ(Coordinate(bestMove), "d2d4");
}

TEST(BookMoveTokens, WeightInBracesIsSkipped) {
  std::vector<MoveContent> moves;
  // The repeated g7g6 must stay in the list twice: tokens are neither merged nor reordered by
  // weight.
  Book::ParseMoveLine("g7g6 g7g6{44} e1g1{11}", moves);
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_EQ(Coordinate(moves[0]), "g7g6");
  EXPECT_EQ(Coordinate(moves[1]), "g7g6");
  EXPECT_EQ(Coordinate(moves[2]), "e1g1");
}

TEST(BookIsValidMove, AcceptsExactlyTheValidMovesOfThePieceOnTheSourceSquare) {
  struct Case {
    int src, dst;
    const char* fen;
    bool valid;
  };
  const char* afterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
  const char* passedF6 = "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3";
  // Squares count from a8 = 0 to h1 = 63, row by row: e2 is row 6, column 4, so 6 * 8 + 4 = 52.
  // The en-passant squares are f6 = 21 and e3 = 44.
  const Case cases[] = {
      {52, 36, kStartFen, true},   // e2e4
      {52, 28, kStartFen, false},  // e2e5
      {36, 28, kStartFen, false},  // from an empty square
      {62, 45, kStartFen, true},   // g1f3
      {28, 21, passedF6, true},    // the en-passant capture e5xf6
      {59, 21, passedF6, false},   // the queen cannot reach the en-passant square
      {6, 44, afterE4, false},     // nor can the g8 knight reach e3
      {64, 36, kStartFen, false},  // off the board
      {52, 200, kStartFen, false}, {52, 36, "8/8/8/8/8/8/4P3/8 w - - 0 1", false},  // a position without kings
  };
  // The out-of-range values 64 and 200 both fit into eight bits, so the casts pass them on
  // unchanged and the range check really sees them.
  for (const Case& c : cases)
    EXPECT_EQ(Book::IsValidMove(static_cast<std::uint8_t>(c.src), static_cast<std::uint8_t>(c.dst), c.fen), c.valid)
        << c.src << "-" << c.dst << " in " << c.fen;
}

}  // namespace
