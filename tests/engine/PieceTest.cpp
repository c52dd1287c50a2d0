/*
 * These tests fix the values and letters of each piece kind, what survives when a piece or a move
 * record is copied, and how squares are numbered. Every test builds its own objects, so they can
 * run in any order. Two ways of copying run through the tests: a plain C++ copy is exact, while
 * NewBoardCopy and CopyWithoutText deliberately leave fields behind.
 */
#include <gtest/gtest.h>

#include "MoveContent.h"
#include "Piece.h"
#include "PieceLetters.h"
#include "Square.h"

namespace {

TEST(Piece, ValuesAndLettersByKind) {
  struct Row {
    ChessPieceType type;
    int value, action, lastValidMoveCount;
    const char* letter;
  };
  // None has no value but still answers with the pawn's letter "P", so this letter alone cannot
  // tell the two kinds apart.
  const Row rows[] = {
      {ChessPieceType::King, 32767, 1, 0, "K"}, {ChessPieceType::Queen, 975, 1, 0, "Q"},
      {ChessPieceType::Rook, 500, 2, 0, "R"},   {ChessPieceType::Bishop, 325, 3, 0, "B"},
      {ChessPieceType::Knight, 320, 3, 2, "N"}, {ChessPieceType::Pawn, 100, 6, 2, "P"},
      {ChessPieceType::None, 0, 0, 0, "P"},
  };
  for (const Row& row : rows) {
    const Piece piece(row.type, ChessPieceColor::Black);
    SCOPED_TRACE(ToString(row.type));
    EXPECT_EQ(piece.PieceValue, row.value);
    EXPECT_EQ(piece.PieceActionValue, row.action);
    EXPECT_EQ(piece.LastValidMoveCount, row.lastValidMoveCount);
    EXPECT_EQ(Piece::GetPieceTypeShort(row.type), row.letter);
    // A new piece owns an empty stack, which is a different state from a null one: IsNull is false
    // while Count is 0. The copy test below relies on that difference.
    EXPECT_FALSE(piece.ValidMoves.IsNull());
    EXPECT_EQ(piece.ValidMoves.Count(), 0);
    EXPECT_FALSE(piece.Moved);
  }
}

TEST(PieceLetters, EachKindHasOneLetterWhoseCaseIsTheColour) {
  const std::pair<ChessPieceType, char> kinds[] = {
      {ChessPieceType::King, 'K'},   {ChessPieceType::Queen, 'Q'},  {ChessPieceType::Rook, 'R'},
      {ChessPieceType::Bishop, 'B'}, {ChessPieceType::Knight, 'N'}, {ChessPieceType::Pawn, 'P'},
  };
  for (const auto& [type, upper] : kinds) {
    // Shifts within ASCII: 'K' is 75, so 75 - 65 + 97 gives 107, which is 'k'.
    const char lower = static_cast<char>(upper - 'A' + 'a');
    EXPECT_EQ(PieceLetter(type, ChessPieceColor::White), upper);
    EXPECT_EQ(PieceLetter(type, ChessPieceColor::Black), lower);
    EXPECT_EQ(PieceTypeFromLetter(upper), type);
    EXPECT_EQ(PieceTypeFromLetter(lower), type);
  }
  for (char other : {'x', 'A', '1', ' ', '/', '\0'}) EXPECT_FALSE(PieceTypeFromLetter(other)) << other;
}

TEST(Piece, NewBoardCopyDropsValidMovesSumsAndSelection) {
  Piece source(ChessPieceType::Bishop, ChessPieceColor::White);
  source.ValidMoves.Push(10);
  source.ValidMoves.Push(20);
  source.ValidMoves.Push(30);
  source.AttackedValue = 6;
  source.DefendedValue = 4;
  source.Selected = true;
  source.Moved = true;

  // The three pushed moves survive only as a number: the stack is dropped and LastValidMoveCount
  // becomes 3, replacing the 0 a new bishop starts with. Moved, kind and value carry over.
  const Piece copy = Piece::NewBoardCopy(source);
  EXPECT_EQ(copy.LastValidMoveCount, 3);
  EXPECT_TRUE(copy.ValidMoves.IsNull());
  EXPECT_EQ(copy.AttackedValue, 0);
  EXPECT_EQ(copy.DefendedValue, 0);
  EXPECT_FALSE(copy.Selected);
  EXPECT_TRUE(copy.Moved);
  EXPECT_EQ(copy.PieceType, ChessPieceType::Bishop);
  EXPECT_EQ(copy.PieceValue, 325);

  // A copy of a piece without a stack remembers no moves.
  EXPECT_EQ(Piece::NewBoardCopy(copy).LastValidMoveCount, 0);
  // A square stores its own new copy.
  const Square square(source);
  EXPECT_TRUE(square.Piece->ValidMoves.IsNull());
}

TEST(Piece, StackEnumeratesLastPushedFirstAndDescribesItself) {
  Piece pawn(ChessPieceType::Pawn, ChessPieceColor::White);
  pawn.ValidMoves.Push(44);
  pawn.ValidMoves.Push(36);
  // Squares 44 (e3) and 36 (e4) are pushed in that order and come back reversed, so code that
  // walks the moves sees the newest first.
  std::vector<int> order(pawn.ValidMoves.begin(), pawn.ValidMoves.end());
  EXPECT_EQ(order, (std::vector<int>{36, 44}));
  EXPECT_EQ(pawn.ToString(), "Pawn White 100 6 2 0 0");
}

TEST(MoveContent, DefaultRecordMovesNothingAndCopyDropsItsText) {
  MoveContent move;
  EXPECT_EQ(move.MovingPiecePrimary.PieceType, ChessPieceType::None);
  EXPECT_EQ(move.MovingPieceSecondary.PieceType, ChessPieceType::None);
  EXPECT_EQ(move.TakenPiece.PieceType, ChessPieceType::None);
  // An unset promotion reads as King, not None as in the three piece fields above, so comparing it
  // with None does not detect a fresh record.
  EXPECT_EQ(move.PawnPromotedTo, ChessPieceType::King) << "a fresh record holds 0";
  EXPECT_TRUE(move.PgnMove.empty());

  // A knight goes from g8 (6) to f6 (21) and takes a pawn there. The en passant flag does not fit
  // such a move; it is set to show that the copy keeps it.
  move.MovingPiecePrimary = PieceMoving(ChessPieceColor::Black, ChessPieceType::Knight, true, 6, 21);
  move.TakenPiece = PieceTaken(ChessPieceColor::White, ChessPieceType::Pawn, true, 21);
  move.EnPassantOccured = true;
  move.PgnMove = "Nxf6";
  EXPECT_EQ(MoveContent(move).PgnMove, "Nxf6") << "a C++ copy is exact";
  const MoveContent copy = MoveContent::CopyWithoutText(move);
  EXPECT_TRUE(copy.PgnMove.empty());
  EXPECT_EQ(copy.MovingPiecePrimary.SrcPosition, 6);
  EXPECT_EQ(copy.MovingPiecePrimary.DstPosition, 21);
  EXPECT_EQ(copy.MovingPiecePrimary.PieceColor, ChessPieceColor::Black);
  EXPECT_TRUE(copy.MovingPiecePrimary.Moved);
  EXPECT_EQ(copy.TakenPiece.PieceType, ChessPieceType::Pawn);
  EXPECT_TRUE(copy.EnPassantOccured);
}

TEST(BoardIndex, ColumnsAndRanks) {
  // The index is column + 8 * row, with row 0 at the eighth rank: 4 + 8 * 7 = 60.
  EXPECT_EQ(MoveContent::GetBoardIndex(4, 7), 60);  // e1
  EXPECT_EQ(MoveContent::GetBoardIndex(7, 7), 63);  // h1
  EXPECT_EQ(MoveContent::GetBoardIndex(0, 7), 56);  // a1
  EXPECT_EQ(MoveContent::GetBoardIndex(4, 0), 4);   // e8
}

}  // namespace
