// The pieces each side has taken and its lead in material, from the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CapturedPieces.h"
#include "GameTestSupport.h"

namespace {

using chess_testing::GameHarness;

// Plays short lists of moves on an Engine and compares the captured pieces and the material lead,
// both as glyphs and as words, with a table. The pieces taken are read from the move history and
// the lead from the board as it stands, so the two can differ after a promotion or in a set-up
// position. A positive whiteLead means White is ahead, a negative one Black. A last test follows
// one capture and its undo through the game screen.
struct Case {
  const char* what;
  const char* fen;
  std::vector<const char*> moves;  // "e2e4"; a fifth letter promotes to that piece
  const char* whiteGlyphs;
  const char* blackGlyphs;
  const char* whiteWords;
  const char* blackWords;
  int whiteLead;
};

const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// The lead counts a pawn as 1, a knight or bishop as 3, a rook as 5 and a queen as 9; a full side
// without its king makes 8 + 6 + 6 + 10 + 9 = 39. In the row with the promoted queen, White ends
// with a bare king against a rook, hence -5. A level game shows no figure.
const std::vector<Case> kCases = {
    {"the start", kStart, {}, "", "", "White has captured nothing", "Black has captured nothing", 0},
    {"a pawn each, level",
     kStart,
     {"e2e4", "d7d5", "e4d5", "d8d5"},
     "\u265F",
     "\u265F",
     "White has captured: pawn",
     "Black has captured: pawn",
     0},
    {"pawns first, then the dearer pieces",
     "r3k3/p7/8/8/8/8/8/R3K3 w - - 0 1",
     {"a1a7", "e8f8", "a7a8"},
     "\u265F\u265C +5",
     "",
     "White has captured: pawn, rook; White is 5 ahead",
     "Black has captured nothing",
     5},
    {"en passant",
     "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
     {"e5d6"},
     "\u265F +1",
     "",
     "White has captured: pawn; White is 1 ahead",
     "Black has captured nothing",
     1},
    // A promotion counts in the lead at once; a promoted piece taken counts as what it had become.
    {"a promotion",
     "4k3/P7/8/8/8/8/8/4K3 w - - 0 1",
     {"a7a8Q"},
     "+9",
     "",
     "White has captured nothing; White is 9 ahead",
     "Black has captured nothing",
     9},
    {"an underpromotion",
     "4k3/P7/8/8/8/8/8/4K3 w - - 0 1",
     {"a7a8N"},
     "+3",
     "",
     "White has captured nothing; White is 3 ahead",
     "Black has captured nothing",
     3},
    {"a promoted queen taken",
     "rn2k3/P7/8/8/8/8/8/4K3 w - - 0 1",
     {"a7b8Q", "a8b8"},
     "\u265E",
     "\u265B +5",
     "White has captured: knight",
     "Black has captured: queen; Black is 5 ahead",
     -5},
    // Pieces missing from a set-up position were never taken, but the lead counts them.
    {"a set-up position",
     "rnbqkbnr/pppppppp/8/8/8/8/8/4K3 b kq - 0 1",
     {},
     "",
     "+39",
     "White has captured nothing",
     "Black has captured nothing; Black is 39 ahead",
     -39},
};

// Reads just two characters, so At(move) gives e2 and At(move + 2) gives e4 from "e2e4", and a
// promotion letter is left out.
int At(const char* square) { return GameHarness::square(std::string(square, 2)); }

TEST(CapturedPieces, TakenPiecesComeFromTheMovesAndTheLeadFromTheBoardWithPromotionsCounted) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Engine engine{std::string(c.fen)};
    for (const char* move : c.moves) {
      // In a four-letter move index 4 is the terminator, so the read stays in bounds. The piece
      // has to be chosen before MovePiece, which carries out the promotion.
      if (move[4] != '\0') engine.PromoteToPieceType = MoveContent::GetPieceType(move[4]);
      ASSERT_TRUE(engine.IsValidMove(static_cast<std::uint8_t>(At(move)), static_cast<std::uint8_t>(At(move + 2))))
          << move;
      ASSERT_TRUE(engine.MovePiece(static_cast<std::uint8_t>(At(move)), static_cast<std::uint8_t>(At(move + 2))))
          << move;
    }
    CapturedPieces captured = CapturedPieces::Of(engine.GetBoard(), engine.GetMoveHistory());
    EXPECT_EQ(captured.whiteLead, c.whiteLead);
    EXPECT_EQ(captured.Glyphs(ChessPieceColor::White), c.whiteGlyphs);
    EXPECT_EQ(captured.Glyphs(ChessPieceColor::Black), c.blackGlyphs);
    EXPECT_EQ(captured.Words(ChessPieceColor::White), c.whiteWords);
    EXPECT_EQ(captured.Words(ChessPieceColor::Black), c.blackWords);
  }
}

TEST(CapturedPieces, ACaptureOnTheGameScreenShowsInTheTakersBarAndIsReadAsWords) {
  GameHarness t(390, 844);
  t.store().setString("FEN", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1");
  t.store().setString("2Player", "True");
  t.open("MainScene");
  t.tapMove("e4", "d5");
  t.frames(2);
  // The widget is looked up once and read again after the undo, which relies on the screen keeping
  // the same object.
  auto* white = t.h.host->scene().find("WhiteCapturedText")->getComponent<host::TextWidget>();
  EXPECT_EQ(white->text, "\u265F +1");
  bool read = false;
  for (const auto& control : t.h.host->gui().accessible().controls())
    read = read || control.name == "White has captured: pawn; White is 1 ahead";
  EXPECT_TRUE(read);
  // Undo takes it back.
  t.tapButton("UndoButton");
  t.frames(2);
  // With the pawn back on d5 the sides are level and nothing is taken, so neither glyph nor figure
  // remains.
  EXPECT_EQ(white->text, "");
}

}  // namespace
