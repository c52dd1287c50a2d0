/*
 * Holds the opening book to its rules from two sides. One side is the OpeningBookRows table, whose
 * keys and first rows are compared as text. The other is the vector from
 * Book::PopulateOpeningBook, whose entries must be distinct, hold playable moves and pass
 * Book::ValidateOpeningBook. Each test asks for its own vector, so a test may spoil its book
 * without touching the others.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Book.h"
#include "LegalMoves.h"
#include "OpeningBookData.h"
#include "TestBoards.h"

namespace {

TEST(BuiltInBook, HoldsOneEntryPerDistinctPosition) {
  const std::vector<OpeningMove> book = Book::PopulateOpeningBook();
  ASSERT_EQ(book.size(), 1537u);
  std::set<std::string> positions;
  for (const OpeningMove& entry : book) {
    // The second member of the insert result is false when the key is already in the set, so a
    // repeated position is reported by its own FEN and not just as a wrong total.
    EXPECT_TRUE(positions.insert(entry.StartingFEN).second) << "twice: " << entry.StartingFEN;
    EXPECT_TRUE(entry.EndingFEN.empty());
  }
}

TEST(BuiltInBook, BeginsWithTheFixedRowsInOrder) {
  const OpeningBookRow fixed[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
       "e2e4{3820} b2b3{15} c2c4{540} d2d4{2619} g1f3{851} g2g3{5}"},
      {"rnbqkbnr/ppp1pppp/8/3p4/5P2/5N2/PPPPP1PP/RNBQKB1R b KQkq -", "g7g6"},
      {"rnbqkbnr/ppp1pppp/8/3p4/8/1P6/P1PPPPPP/RNBQKBNR w KQkq d6", "c1b2{5}"},
      {"rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6", "g1f3{1517} c2c3{25} b1c3{82} g1e2{5} d2d3{5}"},
      {"rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq -",
       "g8f6{310} c7c5{88} d7d5{87} d7d6{5} g7g6{21} b8c6{5}"},
      {"rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3",
       "g8f6{1544} d7d5{506} e7e6{41} f7f5{30} d7d6{10} g7g6{10}"},
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3",
       "c7c5{1283} g8f6{10} e7e5{690} c7c6{248} e7e6{150} d7d6{20} g7g6{15} d7d5{5}"},
      {"rnbqkbnr/pppppppp/8/8/2P5/8/PP1PPPPP/RNBQKBNR b KQkq c3",
       "g7g6{44} c7c5{45} g8f6{107} e7e5{121} e7e6{31} f7f5{5} c7c6{5}"},
      {"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6", "g1f3{1166} f1c4{21} f2f4{10} b1c3{5}"},
  };
  // Only the first nine rows are pinned, in order and as exact text. Moving a row or reordering
  // the moves inside one fails here, while later rows are free to change as far as this test goes.
  for (std::size_t i = 0; i < std::size(fixed); ++i) {
    EXPECT_EQ(OpeningBookRows[i].Fen, fixed[i].Fen) << "row " << i;
    EXPECT_EQ(OpeningBookRows[i].Moves, fixed[i].Moves) << "row " << i;
  }
}

// Reads each key into a board and writes it back in the short form of four fields, without the
// move counters. The en-passant field counts too: the third fixed row names d6 after Black's
// double step although no White pawn can take there.
TEST(BuiltInBook, KeysAreTheShortFenTheBoardWrites) {
  for (const OpeningBookRow& row : OpeningBookRows) {
    const Board board{std::string(row.Fen)};
    EXPECT_EQ(Board::Fen(true, board), row.Fen);
  }
}

TEST(BuiltInBook, EveryEntryHasOneToEightLegalMovesWithoutPromotion) {
  for (const OpeningMove& entry : Book::PopulateOpeningBook()) {
    EXPECT_GE(entry.Moves.size(), 1u) << entry.StartingFEN;
    // Eight is reached by the row after 1. e4, which lists eight replies.
    EXPECT_LE(entry.Moves.size(), 8u) << entry.StartingFEN;
    Board board = GeneratedBoard(entry.StartingFEN);
    for (const MoveContent& move : entry.Moves) {
      const std::uint8_t src = move.MovingPiecePrimary.SrcPosition, dst = move.MovingPiecePrimary.DstPosition;
      EXPECT_FALSE(IsPromotion(board, src, dst)) << entry.StartingFEN;
      EXPECT_TRUE(PlayLegalMove(board, CoordinateMove{src, dst, ChessPieceType::None}))
          << entry.StartingFEN << " " << ToCoordinate({src, dst, ChessPieceType::None});
    }
  }
}

TEST(BuiltInBook, ValidationFindsNoInvalidMove) {
  EXPECT_EQ(Book::ValidateOpeningBook(Book::PopulateOpeningBook()), 0);
}

// Adds three moves to a local copy of a book that otherwise counts 0. Only e2e5 and a3a4 are
// counted, which gives 2, because validation does not ask whose turn it is.
TEST(BuiltInBook, ValidationCountsEachInvalidMove) {
  std::vector<OpeningMove> book = Book::PopulateOpeningBook();
  book[0].Moves.emplace_back("e2e5");  // two squares too far
  book[0].Moves.emplace_back("e7e5");  // a Black pawn when White is to move is still a valid move of its own
  book[1].Moves.emplace_back("a3a4");  // an empty square
  EXPECT_EQ(Book::ValidateOpeningBook(book), 2);
}

}  // namespace
