// Resign and Offer a Draw from the in-game menu: resigning asks first and
// ends the game for the resigning side; the computer takes a draw only when
// its search finds itself level or worse after move 20; with two players the
// other player answers.
#include "DrawOffer.h"
#include "GameTestSupport.h"

namespace {

using chess_testing::GameHarness;

std::string EndText(GameHarness& t) { return t.game().SceneContent().EndText->text; }

void FromMenu(GameHarness& t, const std::string& button) {
  t.tapButton("MenuButton");
  t.tapButton(button);
}

TEST(Resign, AsksFirstThenEndsTheGameForThePlayer) {
  struct Case {
    const char* side;
    bool twoPlayers;
    const char* question;
    const char* end;
    const char* result;
  } cases[] = {
      {"White", false, "Resign as White?", "White resigns\nBlack wins by resignation", "0-1"},
      {"Black", false, "Resign as Black?", "Black resigns\nWhite wins by resignation", "1-0"},
      // Two players: the side to move resigns (Black, after e4).
      {"White", true, "Resign as Black?", "Black resigns\nWhite wins by resignation", "1-0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.side) + (c.twoPlayers ? " of two" : ""));
    GameHarness t;
    t.store().setString("Side", c.side);
    t.store().setString("2Player", c.twoPlayers ? "True" : "False");
    t.store().setString("FEN", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    t.open("MainScene");
    if (!c.twoPlayers && std::string(c.side) == "White") t.waitForComputer();

    FromMenu(t, "ResignButton");
    ASSERT_TRUE(t.active("ConfirmPanel"));
    EXPECT_EQ(t.game().SceneContent().ConfirmText->text, c.question);
    t.tapButton("ConfirmNoButton");
    EXPECT_FALSE(t.active("ConfirmPanel"));
    EXPECT_FALSE(t.game().GameOver()) << "cancelled: the game goes on";

    FromMenu(t, "ResignButton");
    t.tapButton("ConfirmYesButton");
    ASSERT_TRUE(t.game().GameOver());
    ASSERT_TRUE(t.active("EndPanel"));
    EXPECT_EQ(EndText(t), c.end);
    const std::string pgn = t.game().ExportPGN();
    EXPECT_NE(pgn.find(std::string("[Result \"") + c.result + "\"]"), std::string::npos) << pgn;
    EXPECT_NE(pgn.find("[Termination \"normal\"]"), std::string::npos) << pgn;
    EXPECT_TRUE(pgn.ends_with(std::string(c.result) + "\n")) << pgn;

    // Continued later, the game is still over and nobody moves.
    const std::string fen = t.fen();
    t.send("GoToMainMenu");
    t.frames(2);
    t.tapButton("LoadButton");
    t.frames(30);
    ASSERT_EQ(t.sceneName(), "MainScene");
    EXPECT_TRUE(t.game().GameOver());
    EXPECT_EQ(EndText(t), c.end);
    EXPECT_EQ(t.fen(), fen);
  }
}

TEST(DrawOffer, TheComputerAcceptsOnlyWhenLevelOrWorseAfterMoveTwenty) {
  struct Case {
    std::int32_t valueForComputer;
    int move;
    bool accepts;
  } cases[] = {{0, 21, true}, {33, 21, true}, {34, 21, false}, {-500, 40, true}, {0, 20, false}, {-900, 5, false}};
  for (const Case& c : cases)
    EXPECT_EQ(DrawOffer::Accepts(c.valueForComputer, c.move), c.accepts) << c.valueForComputer << " at " << c.move;
}

TEST(DrawOffer, AcceptedInADeadLevelPositionDeclinedInAWonOneAndTooEarly) {
  struct Case {
    const char* fen;
    bool accepted;
    const char *from, *to;  // the player's move after a declined offer
  } cases[] = {
      // Kings behind locked pawns: nobody can get anywhere.
      {"8/3k4/1p1p1p1p/pPpPpPpP/P1P1P1P1/8/3K4/8 w - - 0 40", true, "", ""},
      // The computer (Black) has a queen more.
      {"3qk3/8/8/8/8/8/3PPP2/4K3 w - - 0 40", false, "e2", "e3"},
      // Level, but before move 20.
      {"8/3k4/1p1p1p1p/pPpPpPpP/P1P1P1P1/8/3K4/8 w - - 0 12", false, "d2", "e2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    GameHarness t;
    t.store().setString("FEN", c.fen);
    t.open("MainScene");
    FromMenu(t, "OfferDrawButton");
    EXPECT_EQ(t.status(), "Draw Offered");
    t.waitForComputer();
    t.frames(2);
    if (c.accepted) {
      ASSERT_TRUE(t.game().GameOver());
      EXPECT_EQ(EndText(t), "Draw by agreement");
      EXPECT_NE(t.game().ExportPGN().find("[Result \"1/2-1/2\"]"), std::string::npos);
      continue;
    }
    EXPECT_FALSE(t.game().GameOver());
    EXPECT_EQ(t.status(), t.game().CurrentOpponent().NameAndRating() + " declines the draw");
    EXPECT_EQ(t.game().CurrentOpponent().Id(), "Easy");
    // The offer did not cost the player's move.
    t.tapMove(c.from, c.to);
    EXPECT_NE(t.fen(), c.fen) << "the player moves on";
  }
}

TEST(DrawOffer, WithTwoPlayersTheOtherPlayerAnswers) {
  GameHarness t;
  t.store().setString("2Player", "True");
  t.open("MainScene");
  t.tapMove("e2", "e4");
  FromMenu(t, "OfferDrawButton");
  ASSERT_TRUE(t.active("ConfirmPanel"));
  EXPECT_EQ(t.game().SceneContent().ConfirmText->text, "Black offers a draw.\nWhite, do you accept?");
  t.tapButton("ConfirmNoButton");
  EXPECT_FALSE(t.game().GameOver());
  EXPECT_EQ(t.status(), "Draw Declined");
  FromMenu(t, "OfferDrawButton");
  t.tapButton("ConfirmYesButton");
  ASSERT_TRUE(t.game().GameOver());
  EXPECT_EQ(EndText(t), "Draw by agreement");
  EXPECT_EQ(t.game().GameResult(), PGN::Result::Tie);
}

}  // namespace
