/*
 * Covers the texts for moves: short algebraic notation, the plain form of the search, coordinate
 * text, and whole PGN games. Boards come from FEN, MovePiece makes the move and returns its
 * MoveContent, and that object then writes its text and keeps the algebraic form in PgnMove.
 * PlayedGame builds the history that the PGN test prints.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "FileIO.h"
#include "LegalMoves.h"
#include "PGN.h"
#include "TestBoards.h"

namespace {

// The short algebraic text of a move made on a board whose moves were generated.
std::string Notation(const std::string& fen, std::uint8_t src, std::uint8_t dst,
                     ChessPieceType promotion = ChessPieceType::Queen) {
  Board board = GeneratedBoard(fen);
  MoveContent& move = Board::MovePiece(board, src, dst, promotion);
  return move.GeneratePGNString(board);
}

TEST(Notation, ShortAlgebraic) {
  struct Case {
    const char* fen;
    int src, dst;
    ChessPieceType promotion;
    const char* text;
  };
  const auto Q = ChessPieceType::Queen;
  // The first three rows need part of the source square. Knights on b1 and f3 both reach d2, so
  // the file is enough; rooks on a1 and a5 share a file, so the rank is used; the queen on a1
  // shares its file with one queen and its rank with another, so both appear. Check is not marked:
  // the queen on e5 attacks the king on e8 and gets no plus sign.
  const Case cases[] = {
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", 57, 51, Q, "Nbd2"},
      {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", 56, 40, Q, "R1a3"},
      {"4k3/8/8/Q7/8/8/8/Q3Q1K1 w - - 0 1", 56, 28, Q, "Qa1e5"},
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", 36, 27, Q, "exd5"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", 28, 19, Q, "exd6"},
      {kStartFen, 52, 36, Q, "e4"},
      {"8/4P3/8/8/8/8/8/k3K3 w - - 0 1", 12, 4, ChessPieceType::Knight, "e8=N"},
      {"4r3/3P4/8/8/8/8/8/k3K3 w - - 0 1", 11, 4, ChessPieceType::Knight, "dxe8=N"},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", 60, 62, Q, "O-O"},
      {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", 4, 2, Q, "O-O-O"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", 60, 52, Q, "Ke2"},
      {"4k3/8/8/8/8/8/8/B3K3 w - - 0 1", 56, 49, Q, "Bb2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Notation(c.fen, static_cast<std::uint8_t>(c.src), static_cast<std::uint8_t>(c.dst), c.promotion), c.text)
        << c.fen;
}

TEST(Notation, TextIsCachedWithItsCheckMark) {
  Board board = GeneratedBoard(kStartFen);
  MoveContent& move = Board::MovePiece(board, 52, 36, ChessPieceType::Queen);
  EXPECT_EQ(move.GeneratePGNString(board), "e4");
  // Plays the part of a caller adding the check mark. The next call must return the stored text,
  // since building it anew would lose the plus sign.
  move.PgnMove += "+";
  EXPECT_EQ(move.GeneratePGNString(board), "e4+");
  EXPECT_EQ(move.ToString(), "e4+");
}

TEST(Notation, PlainSearchForm) {
  struct Case {
    const char* fen;
    int src, dst;
    const char* text;
  };
  // No algebraic text has been generated for these moves, so ToString builds its own form: the
  // knight and the rook show their source square, the king and the capturing bishop do not, and a
  // capturing pawn shows its file.
  const Case cases[] = {
      {kStartFen, 62, 45, "Ng1f3"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", 60, 52, "Ke2"},
      {"4k3/8/8/1p6/8/8/8/4KB2 w - - 0 1", 61, 25, "Bxb5"},
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", 36, 27, "exd5"},
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", 56, 40, "Ra1a3"},
  };
  for (const Case& c : cases) {
    Board board(c.fen);
    EXPECT_EQ(Board::MovePiece(board, static_cast<std::uint8_t>(c.src), static_cast<std::uint8_t>(c.dst),
                               ChessPieceType::Queen)
                  .ToString(),
              c.text)
        << c.fen;
  }
}

TEST(Notation, CoordinateTextConstructor) {
  struct Case {
    const char* text;
    ChessPieceType type;
    int src, dst;
    ChessPieceType promotion;
  };
  // The constructor sees text and no board: without a piece letter the type is Pawn, even for
  // g1f3. Text in braces is skipped before or after the move, and PawnPromotedTo is King when no
  // promotion is given.
  const Case cases[] = {
      {"e2e4{3820}", ChessPieceType::Pawn, 52, 36, ChessPieceType::King},
      {"g1f3{851}", ChessPieceType::Pawn, 62, 45, ChessPieceType::King},
      {"g7g6", ChessPieceType::Pawn, 14, 22, ChessPieceType::King},
      {"e7e8=Q{5}", ChessPieceType::Pawn, 12, 4, ChessPieceType::Queen},
      {"Ng1f3", ChessPieceType::Knight, 62, 45, ChessPieceType::King},
      {"{skip e2e4}d2d4", ChessPieceType::Pawn, 51, 35, ChessPieceType::King},
  };
  for (const Case& c : cases) {
    const MoveContent move(c.text);
    EXPECT_EQ(move.MovingPiecePrimary.PieceType, c.type) << c.text;
    EXPECT_EQ(move.MovingPiecePrimary.SrcPosition, c.src) << c.text;
    EXPECT_EQ(move.MovingPiecePrimary.DstPosition, c.dst) << c.text;
    EXPECT_EQ(move.PawnPromotedTo, c.promotion) << c.text;
    EXPECT_EQ(move.TakenPiece.PieceType, ChessPieceType::None);
  }
  EXPECT_THROW(MoveContent("e2ex"), std::invalid_argument);
}

// Input outside the known range gives a marker value instead of an error: "Unknown", -1 or None.
// Piece letters are upper case, and P is not one of them.
TEST(Notation, LookupHelpers) {
  EXPECT_EQ(MoveContent::GetPgnMove(ChessPieceType::Knight), "N");
  EXPECT_EQ(MoveContent::GetPgnMove(ChessPieceType::Pawn), "");
  EXPECT_EQ(MoveContent::GetPgnMove(ChessPieceType::None), "");
  EXPECT_EQ(MoveContent::GetColumnFromInt(0), "a");
  EXPECT_EQ(MoveContent::GetColumnFromInt(7), "h");
  EXPECT_EQ(MoveContent::GetColumnFromInt(8), "Unknown");
  EXPECT_EQ(MoveContent::GetColumnFromInt(-1), "Unknown");
  EXPECT_EQ(MoveContent::GetIntFromColumn('h'), 7);
  EXPECT_EQ(MoveContent::GetIntFromColumn('i'), -1);
  EXPECT_EQ(MoveContent::GetPieceType('Q'), ChessPieceType::Queen);
  EXPECT_EQ(MoveContent::GetPieceType('P'), ChessPieceType::None);
  EXPECT_EQ(MoveContent::GetPieceType('q'), ChessPieceType::None);
}

std::vector<MoveContent> PlayedGame() {
  Board board = GeneratedBoard(kStartFen);
  std::vector<MoveContent> history;
  for (auto [src, dst] : {std::pair{52, 36}, {12, 28}, {62, 45}}) {
    MoveContent& move =
        Board::MovePiece(board, static_cast<std::uint8_t>(src), static_cast<std::uint8_t>(dst), ChessPieceType::Queen);
    // The text is made before the move is copied, so the copy in the history already holds it.
    move.GeneratePGNString(board);
    history.push_back(move);
    // FastCopy gives fresh attack boards; generating again on the old board would keep the marks
    // from before the move.
    PieceValidMoves::GenerateValidMoves(board = board.FastCopy());
  }
  return history;
}

TEST(PGN, HeadersMovesAndResult) {
  std::vector<MoveContent> history = PlayedGame();
  const std::string ongoing = PGN::GeneratePGN(history, 0, "Human Opponent", "Computer Opponent", PGN::Result::Ongoing);
  const std::string won = PGN::GeneratePGN(history, 0, "Human Opponent", "Computer Opponent", PGN::Result::White);

  EXPECT_EQ(ongoing.rfind("[Date \"", 0), 0u);
  // Starts at the closing quote of the date, so the test does not depend on the day it runs.
  const std::string tail = "\"]\r\n[White \"Human Opponent\"]\r\n[Black \"Computer Opponent\"]\r\n[Result \"*\"]\r\n";
  EXPECT_NE(ongoing.find(tail + "1. e4 e5 2. Nf3 "), std::string::npos) << ongoing;
  EXPECT_TRUE(ongoing.ends_with("2. Nf3 "));
  // One space ends the last move and another goes before the result, hence two in a row.
  EXPECT_TRUE(won.ends_with("2. Nf3  1-0")) << won;
  EXPECT_NE(won.find("[Result \"1-0\"]\r\n"), std::string::npos);

  std::vector<MoveContent> empty;
  EXPECT_TRUE(PGN::GeneratePGN(empty, 0, "a", "b", PGN::Result::Tie).ends_with("[Result \"1/2-1/2\"]\r\n 1/2-1/2"));
}

}  // namespace

TEST(CoordinateText, PromotionLetterIsOneOfTheFourLowerCaseKinds) {
  // Without a promotion letter this parser reports None, where the MoveContent constructor reports
  // King.
  const std::pair<const char*, ChessPieceType> accepted[] = {
      {"e7e8q", ChessPieceType::Queen},  {"e7e8r", ChessPieceType::Rook}, {"e7e8b", ChessPieceType::Bishop},
      {"e7e8n", ChessPieceType::Knight}, {"e2e4", ChessPieceType::None},
  };
  for (const auto& [text, promotion] : accepted) {
    const auto move = ParseCoordinate(text);
    ASSERT_TRUE(move) << text;
    EXPECT_EQ(move->Promotion, promotion) << text;
  }
  for (const char* text : {"e7e8k", "e7e8p", "e7e8Q", "e7e8x"}) EXPECT_FALSE(ParseCoordinate(text)) << text;
}
