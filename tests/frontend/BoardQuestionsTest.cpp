// The questions a screen-reader user types instead of a move, answered from
// the game's board in words.
#include <gtest/gtest.h>

#include <string>

#include "BoardQuestions.h"

namespace {

// Sets up positions on a bare Engine, by moves or from a FEN, and compares the sentences built
// from them with the expected words. What the board does not hold, such as the ending, the human's
// side and the clock, is passed in through a QuestionContext that a test fills before it asks.
// Squares are numbered from a8 as 0 along each rank to h1 as 63, so f7 is 5 + 1 * 8 = 13; the name
// is not checked.
int Square(const char* name) { return (name[0] - 'a') + ('8' - name[1]) * 8; }

// A failed ASSERT leaves only this helper, not the test that called it, so the failure message
// names the move that was refused.
void Play(Engine& engine, const char* from, const char* to) {
  ASSERT_TRUE(engine.MovePiece(static_cast<std::uint8_t>(Square(from)), static_cast<std::uint8_t>(Square(to))))
      << from << to;
}

TEST(BoardQuestions, EachQuestionIsAnsweredFromTheBoardAndAMoveIsNoQuestion) {
  // After 1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7#: a finished game with a capture and a check.
  Engine engine;
  for (auto [from, to] :
       {std::pair{"e2", "e4"}, {"e7", "e5"}, {"d1", "h5"}, {"b8", "c6"}, {"f1", "c4"}, {"g8", "f6"}, {"h5", "f7"}}) {
    Play(engine, from, to);
  }
  QuestionContext context;
  context.ending = "White wins by checkmate";
  struct Case {
    const char* asked;
    const char* answer;  // the whole answer, or a part of it when `part`
    bool part;
  };
  // Without a colour, a "where" question lists White's pieces before Black's. Attackers of both
  // sides count: f7 holds White's queen, yet White's bishop on c4 is named, and so is the mated
  // king that may not take her. Typed moves get an empty answer.
  const Case cases[] = {
      {"last", "Last move: White plays queen takes f7, checkmate.", false},
      {"Last move?", "Last move: White plays queen takes f7, checkmate.", false},
      {"moves", "Moves: 1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7#", false},
      {"turn", "Game over: White wins by checkmate. You play White.", false},
      {"board",
       "Rank 8: black rook a8, black bishop c8, black queen d8, black king e8, black bishop f8, black rook h8.", true},
      {"board",
       "Rank 7: black pawn a7, black pawn b7, black pawn c7, black pawn d7, white queen f7, black pawn g7, "
       "black pawn h7. Rank 6: black knight c6, black knight f6. Rank 5: black pawn e5.",
       true},
      {"board", "Rank 3: empty.", true},
      {"pieces",
       "White: king e1, queen f7, rooks a1 and h1, bishops c1 and c4, knights b1 and g1, pawns a2, b2, c2, "
       "d2, e4, f2, g2 and h2.",
       true},
      {"where is the queen", "white queen f7, black queen d8.", false},
      {"Where are the black knights?", "black knight c6, black knight f6.", false},
      {"where is the white knight", "white knight b1, white knight g1.", false},
      {"what attacks f7", "f7 is attacked by black king e8, white bishop c4.", false},
      {"what attacks a4", "Nothing attacks a4.", false},
      {"what attacks e4", "e4 is attacked by black knight f6.", false},
      {"help", "what attacks e5", true},
      {"e4", "", false},
      {"Nf3", "", false},
      {"e2e4", "", false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    std::string answer = AnswerBoardQuestion(engine, c.asked, context);
    // Every string contains the empty one, so a row that expects no answer must compare the whole
    // text; as a part it would pass whatever came back.
    if (c.part) {
      EXPECT_NE(answer.find(c.answer), std::string::npos) << c.asked << ": " << answer;
    } else {
      EXPECT_EQ(answer, c.answer) << c.asked;
    }
  }
}

TEST(BoardQuestions, TheTurnSaysWhoseMoveTheCheckTheSideAndTheClocks) {
  Engine engine;
  QuestionContext context;
  context.human = ChessPieceColor::Black;
  EXPECT_EQ(AnswerBoardQuestion(engine, "turn", context), "White to move. You play Black.");
  EXPECT_EQ(AnswerBoardQuestion(engine, "last", context), "No move yet.");
  EXPECT_EQ(AnswerBoardQuestion(engine, "moves", context), "No move yet.");
  Engine checked{std::string("4k3/8/8/8/8/8/8/4R1K1 b - - 0 1")};
  // With two players at the board the answer leaves out "You play Black.", although the human's
  // side is still set.
  context.twoPlayers = true;
  // The times are in milliseconds: 300000 is 5:00, and 61 seconds spent leave 239, read as 3:59.
  // The context keeps only the clock's address, so the clock must outlive the questions.
  GameClock clock(TimeControl{300000, 0});
  clock.Spend(ChessPieceColor::White, 61000);
  context.clock = &clock;
  EXPECT_EQ(AnswerBoardQuestion(checked, "Status", context),
            "Black to move, in check. Clocks: White 3:59, Black 5:00.");
}

// Only legal targets: a pinned knight has none, a king cannot step into check,
// and a game started with Black to move numbers its first move "1. ...".
TEST(BoardQuestions, APieceSaysItsLegalTargetsOnly) {
  Engine start;
  EXPECT_EQ(PieceTargetsInWords(start, Square("g1")), "knight g1: f3, h3");
  EXPECT_EQ(PieceTargetsInWords(start, Square("e2")), "pawn e2: e3, e4");
  EXPECT_EQ(PieceTargetsInWords(start, Square("a1")), "rook a1: no moves");
  EXPECT_EQ(PieceTargetsInWords(start, Square("e4")), "");
  // The knight on e2 stands between its king and the rook on e7, and no knight's move stays on the
  // e-file.
  Engine pinned{std::string("4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1")};
  EXPECT_EQ(PieceTargetsInWords(pinned, Square("e2")), "knight e2: no moves");
  EXPECT_EQ(PieceTargetsInWords(pinned, Square("e1")), "king e1: d1, d2, f1, f2");
  Engine blackFirst{std::string("4k3/8/8/8/8/8/4P3/4K3 b - - 0 1")};
  Play(blackFirst, "e8", "d7");
  Play(blackFirst, "e2", "e4");
  EXPECT_EQ(AnswerBoardQuestion(blackFirst, "moves", {}), "Moves: 1. ... Kd7 2. e4");
}

}  // namespace
