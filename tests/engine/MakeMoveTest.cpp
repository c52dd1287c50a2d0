/*
 * Checks what Board::MovePiece does to a board and what it records about the move: double step,
 * counters, en passant, castling and promotion. A board is built from FEN, the move is given as
 * two squares, and the changed board is compared along with the returned MoveContent. Squares
 * count from a8 = 0 to h1 = 63, so 52 is e2 and 36 is e4. The last test replays a short game and
 * compares the stored key with a freshly computed one.
 */
#include <gtest/gtest.h>

#include "TestBoards.h"
#include "Zobrist.h"

namespace {

TEST(MovePiece, DoubleStepSetsTheEnPassantSquareAndFlipsTheSide) {
  Board board(kStartFen);
  const MoveContent& move = Board::MovePiece(board, 52, 36, ChessPieceType::Queen);
  // The square passed over, e3 = 44, is stored, not the square the pawn lands on, 36.
  EXPECT_EQ(board.EnPassantPosition, 44);
  EXPECT_EQ(board.EnPassantColor, ChessPieceColor::White);
  EXPECT_EQ(board.FiftyMove, 0);
  EXPECT_EQ(board.MoveCount, 0);
  EXPECT_EQ(board.WhoseMove, ChessPieceColor::Black);
  EXPECT_EQ(move.TakenPiece.PieceType, ChessPieceType::None);
  EXPECT_EQ(move.TakenPiece.Position, 36);
  EXPECT_EQ(move.PawnPromotedTo, ChessPieceType::None);
  EXPECT_TRUE(move.MovingPiecePrimary.Moved) << "pieces read from FEN count as moved";
  EXPECT_TRUE(board.Squares[36].Piece->Moved);
  // The result refers to the board's own LastMove, so it must be read before that board makes
  // another move or goes away.
  EXPECT_EQ(&move, &*board.LastMove);
}

TEST(MovePiece, CountersByMover) {
  struct Case {
    const char* fen;
    std::uint8_t src, dst;
    int fiftyMove, moveCount;
  };
  // A FEN move number of 13 is held as 12: White's row leaves it there and Black's rows raise it
  // to 13. The fifty-move counter rises only for Black's quiet move, from 7 to 8.
  const Case cases[] = {
      {"4k1n1/8/8/8/8/8/8/4K1N1 b - - 7 13", 6, 21, 8, 13},   // Black knight: both count
      {"4k1n1/8/8/8/8/8/8/4K1N1 w - - 7 13", 62, 45, 7, 12},  // White knight: neither
      {"4k3/8/8/8/8/8/5n2/4K1N1 b - - 7 13", 53, 62, 0, 13},  // Black capture resets the counter
      {"4k3/4p3/8/8/8/8/8/4K3 b - - 7 13", 12, 20, 0, 13},    // a pawn move does too
  };
  for (const Case& c : cases) {
    Board board(c.fen);
    Board::MovePiece(board, c.src, c.dst, ChessPieceType::Queen);
    EXPECT_EQ(board.FiftyMove, c.fiftyMove) << c.fen;
    EXPECT_EQ(board.MoveCount, c.moveCount) << c.fen;
  }
}

TEST(MovePiece, EnPassantCaptureRemovesThePawnThatPassed) {
  Board board("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
  const MoveContent& move = Board::MovePiece(board, 28, 19, ChessPieceType::Queen);
  EXPECT_TRUE(move.EnPassantOccured);
  EXPECT_EQ(move.TakenPiece.PieceType, ChessPieceType::Pawn);
  EXPECT_EQ(move.TakenPiece.PieceColor, ChessPieceColor::Black);
  // The pawn taken stands on d5 = 27, beside the source square, not on the destination d6 = 19.
  EXPECT_EQ(move.TakenPiece.Position, 27);
  EXPECT_FALSE(board.Squares[27].Piece.has_value());
  // Zero stands for no square, which is unambiguous because a double step cannot pass over a8.
  EXPECT_EQ(board.EnPassantPosition, 0);

  Board advance("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
  EXPECT_FALSE(Board::MovePiece(advance, 28, 20, ChessPieceType::Queen).EnPassantOccured);
  EXPECT_TRUE(advance.Squares[27].Piece.has_value());
  EXPECT_EQ(advance.EnPassantPosition, 0);
}

TEST(MovePiece, CastlingMovesTheRookWhenItIsThere) {
  Board board("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  const MoveContent& move = Board::MovePiece(board, 60, 62, ChessPieceType::Queen);
  EXPECT_TRUE(board.WhiteCastled);
  EXPECT_EQ(board.Squares[61].Piece->PieceType, ChessPieceType::Rook);
  EXPECT_FALSE(board.Squares[63].Piece.has_value());
  EXPECT_EQ(move.MovingPieceSecondary.PieceColor, ChessPieceColor::White);
  EXPECT_EQ(move.MovingPieceSecondary.PieceType, ChessPieceType::Rook);
  EXPECT_FALSE(move.MovingPieceSecondary.Moved);
  EXPECT_EQ(move.MovingPieceSecondary.SrcPosition, 63);
  EXPECT_EQ(move.MovingPieceSecondary.DstPosition, 61);

  Board black("r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1");
  Board::MovePiece(black, 4, 2, ChessPieceType::Queen);
  EXPECT_TRUE(black.BlackCastled);
  EXPECT_EQ(black.Squares[3].Piece->PieceType, ChessPieceType::Rook);

  // The K right alone is not enough: without a rook on h1 the king just moves two squares and no
  // second piece is recorded.
  Board noRook("4k3/8/8/8/8/8/8/4K3 w K - 0 1");
  EXPECT_EQ(Board::MovePiece(noRook, 60, 62, ChessPieceType::Queen).MovingPieceSecondary.PieceType,
            ChessPieceType::None);
  EXPECT_FALSE(noRook.WhiteCastled);

  Board step("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1");
  Board::MovePiece(step, 60, 61, ChessPieceType::Queen);
  EXPECT_FALSE(step.WhiteCastled);
}

TEST(MovePiece, PromotionTurnsThePawnIntoTheChosenPiece) {
  Board board("4k3/4P3/8/8/8/8/8/4K3 w - - 0 1");
  const MoveContent& move = Board::MovePiece(board, 12, 4, ChessPieceType::Knight);
  const Piece& knight = *board.Squares[4].Piece;
  EXPECT_EQ(knight.PieceType, ChessPieceType::Knight);
  EXPECT_EQ(knight.PieceValue, 320);
  EXPECT_EQ(knight.PieceActionValue, 3);
  EXPECT_EQ(move.PawnPromotedTo, ChessPieceType::Knight);
  EXPECT_EQ(move.MovingPiecePrimary.PieceType, ChessPieceType::Pawn);
}

TEST(MovePiece, FiftiethBlackMoveWithoutCaptureOrPawnMoveIsADraw) {
  Board board("4k1n1/8/8/8/8/8/8/4K1N1 b - - 49 60");
  EXPECT_FALSE(board.StaleMate);
  Board::MovePiece(board, 6, 21, ChessPieceType::Queen);
  // Only Black's quiet moves raise the counter, so 50 stands for fifty moves by both sides.
  // StaleMate doubles as the draw flag.
  EXPECT_EQ(board.FiftyMove, 50);
  EXPECT_TRUE(board.StaleMate);
}

TEST(MovePiece, KeyStaysEqualToTheKeyFromScratch) {
  // A short game with a capture, an en-passant capture and castling.
  Board board(kStartFen);
  // In chess terms: e4 d5, e5 f5, exf6 en passant (28 to 21) Nxf6, Nf3 d4, Be2 e6, and White
  // castles short.
  const std::pair<int, int> moves[] = {{52, 36}, {11, 27}, {36, 28}, {13, 29}, {28, 21}, {6, 21},
                                       {62, 45}, {27, 35}, {61, 52}, {12, 20}, {60, 62}};
  for (auto [src, dst] : moves) {
    Board::MovePiece(board, static_cast<std::uint8_t>(src), static_cast<std::uint8_t>(dst), ChessPieceType::Queen);
    ASSERT_EQ(board.ZobristHash, Zobrist::CalculateZobristHash(board)) << src << "-" << dst;
  }
}

}  // namespace
