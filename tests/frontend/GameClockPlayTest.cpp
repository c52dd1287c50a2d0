// The clock on the game screen: the side to move's time runs, a move adds the
// increment, a fallen flag ends the game, a closed app spends nobody's time,
// Undo takes the clocks back, and the computer keeps within its time.
#include "GameTestSupport.h"
#include "StoredGame.h"

namespace {

using chess_testing::GameHarness;

// Milliseconds left for one side. It dereferences the optional clock, so call it only in a game
// that has one.
std::int64_t Left(GameHarness& t, ChessPieceColor side) { return t.game().Clock()->Remaining(side); }

// A two-player game continued from `fen` with White's and Black's times (ms) of a 1+0 clock.
void ContinueTimed(GameHarness& t, const std::string& fen, std::int64_t white, std::int64_t black) {
  // The stored form is base and increment, then two pairs of White's and Black's times. The same
  // pair is written twice, so both agree: 400 and 60000 give "60000+0 400,60000 400,60000". The
  // store must be filled before the scene opens.
  const std::string times = std::to_string(white) + "," + std::to_string(black);
  t.store().setString("2Player", "True");
  t.store().setString("FEN", fen);
  t.store().setString("Clock", "60000+0 " + times + " " + times);
  t.open("MainScene");
}

TEST(GameClockPlay, AFallenFlagLosesUnlessTheOtherSideCannotMate) {
  struct Case {
    const char* fen;
    const char* end;
    const char* result;
  } cases[] = {
      {"r3k3/8/8/8/8/8/8/4K3 w - - 0 30", "White loses on time", "0-1"},
      {"4k3/4p3/8/8/8/8/8/4K3 w - - 0 30", "White loses on time", "0-1"},
      {"2b1kb2/8/8/8/8/8/8/4K3 w - - 0 30", "White loses on time", "0-1"},
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 30", "White's time is up\nDraw: Black cannot mate", "1/2-1/2"},
      {"4kn2/8/8/8/8/8/8/R3K3 w - - 0 30", "White's time is up\nDraw: Black cannot mate", "1/2-1/2"},
      {"4k1b1/8/8/8/8/8/8/R3K3 w - - 0 30", "White's time is up\nDraw: Black cannot mate", "1/2-1/2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    GameHarness t;
    ContinueTimed(t, c.fen, 400, 60'000);
    ASSERT_TRUE(t.game().Clock().has_value());
    EXPECT_FALSE(t.game().GameOver());
    t.h.platform.setFrameStep(0.05);
    // Twelve frames of 50 ms are 600 ms, more than White's 400 ms. The remainder must stop at
    // exactly zero and not go below it.
    t.frames(12);
    EXPECT_EQ(Left(t, ChessPieceColor::White), 0);
    EXPECT_GT(Left(t, ChessPieceColor::Black), 59'000) << "only the side to move's clock runs";
    ASSERT_TRUE(t.game().GameOver());
    ASSERT_TRUE(t.active("EndPanel"));
    EXPECT_EQ(t.game().SceneContent().EndText->text, c.end);
    const std::string pgn = t.game().ExportPGN();
    EXPECT_NE(pgn.find(std::string("[Result \"") + c.result + "\"]"), std::string::npos) << pgn;
    // The clock counts in milliseconds but the game text gives seconds, so a base of 60000 is
    // written as 60.
    EXPECT_NE(pgn.find("[TimeControl \"60+0\"]\n[Termination \"time forfeit\"]"), std::string::npos) << pgn;
    const std::int64_t black = Left(t, ChessPieceColor::Black);
    // Another second of frames: a clock still running would show it.
    t.frames(20);
    EXPECT_EQ(Left(t, ChessPieceColor::Black), black) << "the clocks stop with the game";
  }
}

TEST(GameClockPlay, TheChosenControlStartsANewGameAndAMoveAddsTheIncrement) {
  GameHarness t;
  t.store().setString("2Player", "True");
  // The setting is in minutes and seconds, unlike the stored clock: "3+2" is 180000 ms with 2000
  // ms added per move.
  t.store().setString("TimeControl", "3+2");
  t.open("MainScene");
  ASSERT_TRUE(t.game().Clock().has_value());
  EXPECT_TRUE(t.active("WhiteClockText"));
  EXPECT_TRUE(t.active("BlackClockText"));
  t.h.platform.setFrameStep(0.1);
  t.frames(10);
  // Read before the move. The frames spent tapping it cost White some time, but less than the two
  // seconds gained, so the later reading must be higher.
  const std::int64_t white = Left(t, ChessPieceColor::White);
  EXPECT_LT(white, 180'000);
  EXPECT_EQ(Left(t, ChessPieceColor::Black), 180'000);
  EXPECT_EQ(t.game().SceneContent().BlackClockText->text, "3:00");
  EXPECT_EQ(t.game().SceneContent().BlackClockText->spoken, "Black 3:00") << "a screen reader hears whose clock";
  t.tapMove("e2", "e4");
  // Black's clock starts with White's move and needs a frame to pass before it shows less than the
  // full time.
  t.frames(1);
  EXPECT_GT(Left(t, ChessPieceColor::White), white) << "two seconds added to White's time after its move";
  EXPECT_LT(Left(t, ChessPieceColor::Black), 180'000) << "Black's clock runs now";

  // No clock chosen: none shown, and the game text has no TimeControl.
  t.store().setString("TimeControl", "none");
  t.send("NewGame");
  t.frames(2);
  EXPECT_FALSE(t.game().Clock().has_value());
  EXPECT_FALSE(t.active("WhiteClockText"));
  EXPECT_EQ(t.game().ExportPGN().find("TimeControl"), std::string::npos);
}

TEST(GameClockPlay, FramesFasterThanAMillisecondSpendTheirTimeToo) {
  GameHarness t;
  t.store().setString("2Player", "True");
  t.store().setString("TimeControl", "1+0");
  t.open("MainScene");
  const std::int64_t before = Left(t, ChessPieceColor::White);
  // A frame of 0.4 ms rounds down to no milliseconds at all. Unless the fractions are carried over
  // from frame to frame, a thousand of them would cost nothing instead of 400 ms.
  t.h.platform.setFrameStep(0.0004);
  t.frames(1000);  // 0.4 s
  // The margin of 2 ms leaves room for the fraction not yet spent and for floating-point error.
  EXPECT_NEAR(static_cast<double>(before - Left(t, ChessPieceColor::White)), 400, 2);
}

TEST(GameClockPlay, AClosedAppSpendsNobodysTimeAndContinueGoesOnFromTheStoredTimes) {
  GameHarness t;
  t.store().setString("2Player", "True");
  t.store().setString("TimeControl", "5+0");
  t.open("MainScene");
  t.h.platform.setFrameStep(0.1);
  t.tapMove("e2", "e4");
  t.frames(30);
  // Both readings are taken while Black is to move, about three seconds into its turn. The
  // assertion below makes sure there is spent time for the restart to preserve.
  const std::int64_t white = Left(t, ChessPieceColor::White), black = Left(t, ChessPieceColor::Black);
  ASSERT_LT(black, 300'000);

  t.h.restart();
  t.h.platform.advanceClock(3600);  // an hour with the app closed
  // The scenes are registered again with the restarted host before one of them can be opened.
  t.menuIndex = RegisterChessScenes(t.h.host->scenes(), {});
  t.open("MainMenu");
  t.tapButton("LoadButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
  ASSERT_TRUE(t.game().Clock().has_value());
  // White's time must match to the millisecond, since it is not White's turn. Black's may fall by
  // the few frames that run after Continue.
  EXPECT_EQ(Left(t, ChessPieceColor::White), white);
  EXPECT_LE(black - Left(t, ChessPieceColor::Black), 1'000) << "a few frames of Black's time, not an hour";
  EXPECT_GT(black - Left(t, ChessPieceColor::Black), 0) << "Black's clock runs on";
}

TEST(GameClockPlay, UndoTakesBothClocksBack) {
  GameHarness t;
  t.store().setString("2Player", "True");
  t.store().setString("TimeControl", "5+3");
  t.open("MainScene");
  t.h.platform.setFrameStep(0.1);
  t.frames(20);
  t.tapMove("e2", "e4");
  t.frames(5);
  // White's time with the increment for e4 included. It stays still while Black thinks, so this is
  // the value Undo has to bring back.
  const std::int64_t whiteAfterE4 = Left(t, ChessPieceColor::White);
  t.frames(40);
  t.tapMove("e7", "e5");
  t.frames(40);
  // White has spent some four seconds since e5. Without this loss the check after Undo would pass
  // even if the clocks were left alone.
  ASSERT_LT(Left(t, ChessPieceColor::White), whiteAfterE4);
  t.tapButton("UndoButton");
  EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 1u);
  // In a two-player game Undo takes back one half-move, here e5, so Black is to move again and its
  // clock runs at once. The 200 ms allowed are two frames of 100 ms.
  EXPECT_GE(Left(t, ChessPieceColor::Black), 299'800) << "Black's time before e5, less a frame since";
  EXPECT_EQ(Left(t, ChessPieceColor::White), whiteAfterE4) << "White's time as it stood after e4";
  // Kept so: Continue brings the clocks back as Undo left them.
  t.send("GoToMainMenu");
  t.frames(2);
  EXPECT_NE(t.store().getString("Clock").find("300000"), std::string::npos);
}

TEST(GameClockPlay, AStoredClockThatCannotBeReadLeavesTheGameWithoutOne) {
  // Among these are one pair of times too few, one too many, a base of zero and a letter in place
  // of a number. The whole clock is dropped, not just the part that is wrong.
  for (const char* bad : {"garbage", "60000+0 1,1", "60000+0 1,1 1,1 1,1", "0+0 1,1 1,1", "60000+0 x,1 1,1", ""}) {
    SCOPED_TRACE(bad);
    GameHarness t;
    t.store().setString("FEN", "4k3/8/8/8/8/8/8/R3K3 w - - 0 30");
    t.store().setString("Clock", bad);
    t.open("MainScene");
    EXPECT_FALSE(t.game().Clock().has_value());
    EXPECT_FALSE(t.active("WhiteClockText"));
    EXPECT_EQ(t.fen(), "4k3/8/8/8/8/8/8/R3K3 w - - 0 30") << "the game is kept";
    EXPECT_FALSE(t.game().GameOver());
  }
}

TEST(GameClockPlay, TheComputerSearchesShallowerAsItsTimeRunsShortFromTheFirstMoveOfAContinuedGame) {
  // `depthLimit` is the search depth expected with `left` milliseconds on the computer's clock; 0
  // stands for no limit.
  struct Case {
    std::int64_t left;
    int depthLimit;
  } cases[] = {{300'000, 0}, {20'000, 3}, {3'000, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    GameHarness t;
    // The player has Black and the position has White to move, so the computer must search at
    // once, with no earlier move of this session to have set its limit.
    t.store().setString("Side", "Black");
    t.store().setString("FEN", "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 1 9");
    const std::string times = std::to_string(c.left) + ",300000";
    t.store().setString("Clock", "300000+0 " + times + " " + times);
    t.open("MainScene");
    // The computer is held so that the limit can be read during its turn. Once it has moved the
    // limit is back at 0, and a fast search could be over before the check.
    auto release = t.holdComputer();
    t.frames(10);
    EXPECT_EQ(t.game().engine()->DepthLimit.load(), c.depthLimit);
    *release = true;
    t.waitForComputer();
    EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 1u);
    EXPECT_EQ(t.game().engine()->DepthLimit.load(), 0) << "the player's turn: no limit";
  }
}

TEST(GameClockPlay, TheComputerShortOfTimeStillMovesInTime) {
  GameHarness t;
  // Black for the player: the computer (White, hard level) is to move with three seconds left.
  t.store().setString("Side", "Black");
  t.store().setString("Easy", "False");
  t.store().setString("FEN", "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 1 9");
  t.store().setString("Clock", "300000+0 3000,300000 3000,300000");
  // A millisecond of the game's time a frame, less than a frame takes: the
  // clock runs slower than the machine, however loaded, and what is checked
  // is the computer's keeping to its budget, not the machine's speed.
  t.h.platform.setFrameStep(0.001);
  t.open("MainScene");
  t.waitForComputer();
  // Checked first, because time left on White's clock proves nothing if the computer never moved.
  ASSERT_EQ(t.game().engine()->GetMoveHistory().size(), 1u) << "the computer has moved";
  EXPECT_GT(Left(t, ChessPieceColor::White), 0);
  EXPECT_FALSE(t.game().GameOver());
  // The second allowed covers the frames that run on Black's clock after the computer's move.
  EXPECT_GE(Left(t, ChessPieceColor::Black), 299'000) << "the player's clock did not run meanwhile";
}

}  // namespace
