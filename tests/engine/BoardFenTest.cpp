/*
 * Checks how Board reads and writes FEN text and what its two kinds of copy carry over. Text tests
 * go through the constructor and Board::Fen, whose first argument asks for the short form of four
 * fields. Most copy tests start from GeneratedBoard, since valid moves and attack boards must
 * exist before their loss can be seen. Squares are plain numbers from a8 = 0 to h1 = 63, and
 * MoveCount is one less than the move number in the text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "TestBoards.h"

namespace {

TEST(Fen, RoundTripsTheTextsTheGameStores) {
  const char* const texts[] = {
      kStartFen,
      "8/8/8/8/8/8/8/K7 w - - 12 40",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
      "4k3/8/8/8/8/8/8/R3K2R b K - 3 17",
  };
  for (const char* text : texts) EXPECT_EQ(Board(text).ToString(), text);
}

TEST(Fen, ShortFormAfterMovesNamesThePassedOverSquare) {
  Board board(kStartFen);
  // The moves are e2e4 and e7e5, so the passed-over square is e6 and no longer e3. The long form
  // adds a clock of 0, as both were pawn moves, and move number 2.
  Board::MovePiece(board, 52, 36, ChessPieceType::Queen);
  Board::MovePiece(board, 12, 28, ChessPieceType::Queen);
  EXPECT_EQ(Board::Fen(true, board), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6");
  EXPECT_EQ(Board::Fen(false, board), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
}

TEST(Fen, CastledPositionGivesTheShortFormWithADash) {
  const char* text = "r1bq1rk1/2p1bppp/p1np1n2/1p2p3/4P3/1BP2N2/PP1P1PPP/RNBQR1K1 w - - 0 9";
  EXPECT_EQ(Board::Fen(true, Board(text)), "r1bq1rk1/2p1bppp/p1np1n2/1p2p3/4P3/1BP2N2/PP1P1PPP/RNBQR1K1 w - -");
}

TEST(Fen, ReaderFieldsAndTheirLeniency) {
  const Board lone("8/8/8/8/8/8/8/K7 w - - 12 40");
  EXPECT_EQ(lone.Squares[56].Piece->PieceType, ChessPieceType::King);
  EXPECT_EQ(lone.FiftyMove, 12);
  // 40 - 1 = 39. The writer adds the one back, which is why a text without clocks comes out ending
  // in 0 1.
  EXPECT_EQ(lone.MoveCount, 39);
  EXPECT_TRUE(lone.WhiteCastled && lone.BlackCastled) << "no castling letters";

  const Board fourFields("4k3/8/8/8/8/8/8/4K3 w - -");
  EXPECT_EQ(fourFields.FiftyMove, 0);
  EXPECT_EQ(fourFields.MoveCount, 0);
  EXPECT_EQ(fourFields.ToString(), "4k3/8/8/8/8/8/8/4K3 w - - 0 1");

  // A bishop followed by three or six empty squares is not an en-passant square.
  EXPECT_EQ(Board("4k3/8/b3b6/8/8/8/8/4K3 w - - 0 1").EnPassantPosition, 0);
  // Zero means no en-passant square. It is the number of a8, which no pawn can pass over, so no
  // real square is lost.
  EXPECT_EQ(Board("4k3/8/1b6/8/8/b3K3/8/8 b - - 0 1").EnPassantPosition, 0);

  // e3 is 4 + 5 * 8 = 44. The colour kept is that of the pawn that made the double step, not of
  // the side to move.
  const Board black("4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1");
  EXPECT_EQ(black.WhoseMove, ChessPieceColor::Black);
  EXPECT_EQ(black.EnPassantPosition, 44);
  EXPECT_EQ(black.EnPassantColor, ChessPieceColor::White);
  EXPECT_EQ(Board("4k3/8/8/4p3/8/8/8/4K3 w - e6 0 1").EnPassantColor, ChessPieceColor::Black);

  // Castling letters without the king on its square: nothing to write back.
  const Board noKing("r3k2r/8/8/8/8/8/8/R2K3R w KQkq - 0 1");
  // White's king stands on d1, so K and Q are left out on writing, yet White does not count as
  // castled.
  EXPECT_FALSE(noKing.WhiteCastled);
  EXPECT_EQ(Board::Fen(true, noKing), "r3k2r/8/8/8/8/8/8/R2K3R w kq -");
  EXPECT_FALSE(noKing.Squares[56].Piece->Moved) << "the letter clears the rook's flag even without its king";
}

TEST(Fen, GetColumnFromByte) {
  // Columns 8 and 9 lie past the board and give "a" rather than fail.
  const char* const names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "a", "a"};
  for (int column = 0; column < 10; ++column)
    EXPECT_EQ(Board::GetColumnFromByte(static_cast<std::uint8_t>(column)), names[column]);
}

TEST(BoardCopies, FastCopyCarriesTheRulesStateAndResetsTheSourcesAttackBoards) {
  Board board = GeneratedBoard("rnbqkbnr/pppp1ppp/8/8/3Pp3/8/PPP1PPPP/RNBQKBNR b KQkq d3 3 7");
  board.Score = 55;
  board.RepeatedMove = 2;
  // The attack board must be set before the copy, or the check that copying clears the source's
  // boards would prove nothing. Code that still needs them must read them before it calls
  // FastCopy.
  ASSERT_TRUE(board.WhiteAttackBoard[44]);
  Board copy = board.FastCopy();

  EXPECT_EQ(copy.WhoseMove, ChessPieceColor::Black);
  EXPECT_EQ(copy.MoveCount, 6);
  EXPECT_EQ(copy.FiftyMove, 3);
  EXPECT_EQ(copy.ZobristHash, board.ZobristHash);
  EXPECT_EQ(copy.EnPassantPosition, 43) << "an en-passant capture on the copy must take the pawn";
  EXPECT_EQ(copy.EnPassantColor, ChessPieceColor::White);
  EXPECT_FALSE(copy.LastMove.has_value());
  EXPECT_EQ(copy.Score, 0);
  EXPECT_EQ(copy.RepeatedMove, 0);
  EXPECT_EQ(copy.WhiteKingPosition, 0);
  for (int s = 0; s < 64; ++s) {
    EXPECT_FALSE(board.WhiteAttackBoard[s] || board.BlackAttackBoard[s]) << "source square " << s;
    EXPECT_FALSE(copy.WhiteAttackBoard[s] || copy.BlackAttackBoard[s]) << "copy square " << s;
  }
  EXPECT_TRUE(copy.Squares[52].Piece->ValidMoves.IsNull());
  // From b1 = 57 the free squares are a3, c3 and d2. The count survives although the list itself
  // is null in the copy.
  EXPECT_EQ(copy.Squares[57].Piece->LastValidMoveCount, 3) << "the knight had three moves";

  // The en-passant capture on the copy removes the pawn that passed.
  Board::MovePiece(copy, 36, 43, ChessPieceType::Queen);
  EXPECT_FALSE(copy.Squares[35].Piece.has_value());
}

// Each copied piece must be exactly the new copy a piece makes of itself, and
// each square the source has empty must be empty in the copy, whatever the
// copy's storage held before.
TEST(BoardCopies, EveryCopiedPieceIsTheNewCopyOfItsSourceAndEmptySquaresStayEmpty) {
  Board board = GeneratedBoard("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  board.Squares[52].Piece->Selected = true;
  board.Squares[28].Piece->ValidMoves.SetNull();  // a piece whose moves were never generated
  board.Squares[60].Piece->Moved = true;
  auto same = [](const Piece& a, const Piece& b) {
    return a.PieceType == b.PieceType && a.PieceColor == b.PieceColor && a.PieceValue == b.PieceValue &&
           a.PieceActionValue == b.PieceActionValue && a.Moved == b.Moved && a.Selected == b.Selected &&
           a.AttackedValue == b.AttackedValue && a.DefendedValue == b.DefendedValue &&
           a.LastValidMoveCount == b.LastValidMoveCount && a.ValidMoves.IsNull() == b.ValidMoves.IsNull() &&
           a.ValidMoves.Count() == b.ValidMoves.Count();
  };
  alignas(Board) unsigned char storage[sizeof(Board)];
  std::memset(storage, 0xff, sizeof storage);  // no kind of piece is 0xff
  // The board is built in place in the filled storage, so a square left unwritten cannot pass as
  // empty by luck. An object made by placement new is not destroyed on its own, hence the
  // destructor call at the end.
  const Board* copy = new (storage) Board(board.FastCopy());
  for (int s = 0; s < 64; ++s) {
    ASSERT_EQ(copy->Squares[s].Piece.has_value(), board.Squares[s].Piece.has_value()) << "square " << s;
    if (board.Squares[s].Piece) {
      EXPECT_TRUE(same(*copy->Squares[s].Piece, Piece::NewBoardCopy(*board.Squares[s].Piece))) << "square " << s;
    }
  }
  EXPECT_EQ(copy->OccupiedSquares(), board.OccupiedSquares());
  copy->~Board();
}

TEST(Board, PlacingABlankPieceEmptiesTheSquare) {
  Board board = GeneratedBoard(kStartFen);
  board.PlacePiece(52, Piece());
  EXPECT_FALSE(board.Squares[52].Piece.has_value());
  EXPECT_FALSE(board.OccupiedSquares() >> 52 & 1);
  // The board is first replaced by its own fast copy, which drops the moves generated while the
  // pawn was still there.
  PieceValidMoves::GenerateValidMoves(board = board.FastCopy());
  EXPECT_EQ(Board::Fen(true, board), "rnbqkbnr/pppppppp/8/8/8/8/PPPP1PPP/RNBQKBNR w KQkq -");
}

TEST(BoardCopies, FullCopyKeepsFlagsButDropsTextAndInsufficientMaterial) {
  Board board = GeneratedBoard(kStartFen);
  MoveContent& move = Board::MovePiece(board, 52, 36, ChessPieceType::Queen);
  move.PgnMove = "e4";
  board.InsufficientMaterial = true;
  board.Score = 31;
  board.RepeatedMove = 1;
  PieceValidMoves::GenerateValidMoves(board);

  // Unlike FastCopy, the copy constructor keeps the last move, score, repetition count and attack
  // boards. The pieces' valid moves are null after either copy, so they must be generated again
  // before use.
  const Board copy(board);
  ASSERT_TRUE(copy.LastMove.has_value());
  EXPECT_TRUE(copy.LastMove->PgnMove.empty());
  EXPECT_EQ(copy.LastMove->MovingPiecePrimary.DstPosition, 36);
  EXPECT_FALSE(copy.InsufficientMaterial);
  EXPECT_EQ(copy.Score, 31);
  EXPECT_EQ(copy.RepeatedMove, 1);
  EXPECT_EQ(copy.EnPassantPosition, 44);
  EXPECT_EQ(copy.WhiteAttackBoard, board.WhiteAttackBoard);
  EXPECT_EQ(Board::Fen(false, copy), Board::Fen(false, board));
  EXPECT_TRUE(copy.Squares[36].Piece->ValidMoves.IsNull());
}

TEST(BoardConstructors, EmptyBoardAndScoreBoard) {
  // A new board has a LastMove value before a move is made, so has_value() does not prove that one
  // was played.
  const Board empty;
  EXPECT_TRUE(empty.LastMove.has_value());
  EXPECT_TRUE(empty.WhiteCanCastle && empty.BlackCanCastle);
  EXPECT_EQ(empty.OccupiedSquares(), 0u);
  EXPECT_EQ(Board(17).Score, 17);
}

}  // namespace
