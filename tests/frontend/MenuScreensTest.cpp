/*
 * Drives the main menu and the options through taps and keys in a simulated host, then checks the
 * scene reached, the widgets and the values stored. The store is what joins the screens: a test
 * seeds its keys before or after opening a scene, the buttons change them, and the game scene
 * starts or continues from them. Tests that loop over cases build a new harness for each, so one
 * case's choices do not reach the next. A few frames are run after a tap or key that changes
 * scene, before the new scene's name or widgets are read.
 */
#include "GameTestSupport.h"
#include "MainMenu.h"
#include "OpponentCatalogue.h"
#include "Options.h"
#include "StoredGame.h"
#include "host/gui/Design.h"
#include "host/widgets/ImageWidget.h"

namespace {

using chess_testing::GameHarness;

TEST(SceneIndices, TheMainMenuIsFirstAndTheChessScreensLieAboveTheStages) {
  GameHarness t;
  EXPECT_EQ(t.menuIndex, 0);
  EXPECT_GT(*t.h.host->scenes().indexOf("Options"), 30);
  EXPECT_GT(*t.h.host->scenes().indexOf("MainScene"), 30);
  t.open("MainMenu");
  EXPECT_FALSE(t.h.host->loadScene(7)) << "a level of the menu framework's stage select has no scene";
  // Frames are run after the refused load, so a scene change that was wrongly queued would show up
  // in the name check.
  t.frames(3);
  EXPECT_EQ(t.sceneName(), "MainMenu");
}

TEST(MainMenuScreen, ContinueShowsOnlyWithAStoredGameAndOpensIt) {
  GameHarness t;
  t.open("MainMenu");
  EXPECT_FALSE(t.active("LoadButton"));
  EXPECT_FALSE(t.active("FollowButton"));  // a build without links hides them
  EXPECT_FALSE(t.active("MoreGamesButton"));
  // The button is hidden and cannot be tapped, so the handler is called directly to show that it
  // also does nothing without a stored game.
  t.h.host->scene().find("MainMenu")->getComponent<MainMenu>()->LoadGame();  // without a game: nothing
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "MainMenu");
  // Written while the menu is already open: the button has to appear within two frames, without
  // the scene being loaded again. The FEN alone is enough to make a game count as stored.
  t.store().setString("FEN", "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
  t.frames(2);
  ASSERT_TRUE(t.active("LoadButton"));
  t.tapButton("LoadButton");
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.status(), "Game Loaded");
}

// The title's king stands in the middle of the screen held either way.
TEST(MainMenuScreen, TheKingIsCentred) {
  for (auto [width, height] : {std::pair{390, 844}, std::pair{1280, 720}}) {
    SCOPED_TRACE(width);
    GameHarness t(width, height);
    t.open("MainMenu");
    const host::DrawRecord::GuiRect* king = nullptr;
    for (const auto& r : t.last().rects) {
      if (r.texture == "TitleKing") king = &r;
    }
    ASSERT_NE(king, nullptr);
    // The slack is one hundredth of the width, so 3.9 pixels at 390 and 12.8 at 1280.
    EXPECT_NEAR(king->rect.x + king->rect.width / 2, static_cast<float>(width) / 2, 0.01f * static_cast<float>(width));
  }
}

TEST(MainMenuScreen, TheSpeechBubbleGoesAfterFourSeconds) {
  GameHarness t;
  t.open("MainMenu");
  EXPECT_TRUE(t.active("SpeechBubble"));
  // At 60 frames a second, four seconds are 240 frames. The bubble is looked at after 230 and
  // again after 250, which leaves ten frames of slack on either side.
  t.frames(60 * 4 - 10);
  EXPECT_TRUE(t.active("SpeechBubble"));
  t.frames(20);
  EXPECT_FALSE(t.active("SpeechBubble"));
}

// Follows one stored game through both ways out of the options. Merely opening the screen must
// leave the stored values alone, Back must leave the game there to continue, and only Start may
// remove it.
TEST(NewGameFlow, BackFromTheOptionsKeepsTheStoredGameAndStartReplacesIt) {
  GameHarness t;
  const char* fen = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2";
  t.store().setString("FEN", fen);
  t.store().setString("Side", "Black");
  t.store().setString("2D", "False");
  t.store().setString("2Player", "True");
  t.store().setString("Easy", "True");
  t.store().setString(stored_game::kStartFen, Engine::StartFen);
  t.store().setString(stored_game::kMoves, "e2e4 e7e5");
  t.open("MainMenu");
  t.tapButton("NewGameButton");
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "Options");
  EXPECT_EQ(t.store().getString("FEN"), fen);
  EXPECT_EQ(t.store().getString("Side"), "Black");
  EXPECT_EQ(t.store().getString("2D"), "False");
  EXPECT_EQ(t.store().getString("2Player"), "True");
  EXPECT_EQ(t.store().getString("Easy"), "True");
  t.tapButton("BackButton");
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "MainMenu");
  EXPECT_TRUE(t.active("LoadButton"));
  EXPECT_EQ(t.store().getString(stored_game::kMoves), "e2e4 e7e5");
  t.tapButton("NewGameButton");
  t.frames(2);
  t.tapButton("StartButton");
  // Looked at before the further frames are run and the game scene's name is checked, so the old
  // game's keys must be gone by the time the Start tap is done. The loop takes the key list from
  // stored_game, so a key added there is covered too.
  for (std::string_view key : stored_game::kGameKeys) EXPECT_FALSE(t.store().hasKey(key)) << key;
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.fen(), Engine::StartFen);
  EXPECT_FALSE(t.game().TwoDMode()) << "the view last chosen";
  EXPECT_EQ(t.game().engine()->HumanPlayer, ChessPieceColor::Black) << "the side last chosen";
  EXPECT_TRUE(t.game().engine()->TrainingMode);
}

// A game as Black in 3D, left for the main menu; then New Game and Back (with
// or without changing the choices there) and Continue.
TEST(NewGameFlow, NewGameBackAndContinueKeepTheStoredGamesSideAndView) {
  // Both passes expect exactly the same end state, which is the point: choices changed and then
  // left with Back must count for nothing.
  for (bool changeChoices : {false, true}) {
    const std::string context = changeChoices ? "choices changed before Back" : "straight back";
    GameHarness t;
    t.open("MainMenu");
    t.tapButton("NewGameButton");
    t.frames(2);
    while (t.store().getString("SideChoice") != "Black") t.tapButton("SideButton");
    t.tapButton("BoardModeButton");  // 3D
    t.tapButton("StartButton");
    t.frames(2);
    ASSERT_EQ(t.sceneName(), "MainScene");
    // The player has Black, so the computer must have moved before e7e5 can be played. With its
    // reply to that, the history holds three half-moves and it is Black's turn again.
    t.waitForComputer();  // White opens
    t.tapMove("e7", "e5");
    t.waitForComputer();
    // The position to compare with after Continue, taken while no computer move is under way.
    const std::string fen = t.fen();
    ASSERT_EQ(t.game().engine()->GetMoveHistory().size(), 3u);
    t.h.platform.pressKey(host::Key::Escape);
    t.frames(2);
    // Let go before the test goes on, because the options screen also returns to the menu while
    // this key is held.
    t.h.platform.releaseKey(host::Key::Escape);
    t.frames(2);
    ASSERT_EQ(t.sceneName(), "MainMenu");

    t.tapButton("NewGameButton");
    t.frames(2);
    ASSERT_EQ(t.sceneName(), "Options");
    auto& options = *t.h.host->scene().find("Options")->getComponent<Options>();
    EXPECT_EQ(options.SideButton->image, options.BlackPawn) << context << ": the stored game's side is shown";
    EXPECT_EQ(options.BoardModeButton->image, options.ChesBoard3D) << context << ": and its view";
    // One press on each kind of choice: side, view, opponent and time control. The checks after
    // Back look at the keys behind all four.
    if (changeChoices) {
      t.tapButton("SideButton");
      t.tapButton("BoardModeButton");
      t.tapButton("StrongerButton");
      t.tapButton("TimeControlButton");
    }
    t.tapButton("BackButton");
    t.frames(2);
    EXPECT_EQ(t.store().getString("Side"), "Black") << context;
    EXPECT_EQ(t.store().getString("SideChoice"), "Black") << context;
    EXPECT_EQ(t.store().getString("2D"), "False") << context;
    EXPECT_EQ(t.store().getString("Easy"), "False") << context;
    // The hard opponent is stored here without a Level key, so a key left behind by the opponent
    // button would show that Back had not restored the choice.
    EXPECT_FALSE(t.store().hasKey("Level")) << context;
    EXPECT_EQ(t.store().getString("TimeControl"), "none") << context;
    t.tapButton("LoadButton");
    t.frames(2);
    ASSERT_EQ(t.sceneName(), "MainScene") << context;
    GamePlay& g = t.game();
    EXPECT_EQ(t.fen(), fen) << context;
    EXPECT_EQ(g.engine()->HumanPlayer, ChessPieceColor::Black) << context;
    EXPECT_FALSE(g.TwoDMode()) << context;
    // The view is checked down to the camera: a game continued in 3D as Black must be seen from
    // Black's side, not merely have its 2D flag off.
    EXPECT_EQ(t.h.host->activeCamera(), g.SceneContent().Camera3dBlack) << context;
    EXPECT_EQ(g.engine()->PlyDepthSearched, 5) << context << ": the hard level";
    // Ten frames give the computer the chance to start a move if it took the turn for its own; the
    // history must still hold three half-moves afterwards.
    t.frames(10);
    EXPECT_FALSE(g.ComputerPending()) << context << ": the player's turn; the computer does not play Black";
    EXPECT_EQ(g.engine()->GetMoveHistory().size(), 3u) << context;
  }
}

TEST(OptionsScreen, FirstLaunchShowsARandomSideThe2DViewHardAndNoClock) {
  GameHarness t;
  t.open("Options");
  auto& options = *t.h.host->scene().find("Options")->getComponent<Options>();
  EXPECT_EQ(t.store().getString("SideChoice"), "Random");
  // The choice and the side played are two keys. SideChoice may be "Random", while Side holds an
  // actual colour and so stays unset until one is drawn.
  EXPECT_FALSE(t.store().hasKey("Side")) << "drawn when the game starts";
  EXPECT_EQ(options.SideText->text, "Side: Random");
  EXPECT_EQ(options.SideButton->image, options.RandomPawn);
  EXPECT_EQ(t.store().getString("2D"), "True");
  EXPECT_EQ(t.store().getString("Easy"), "False");
  // The name is built from the catalogue entry at the screen's own index, so this holds when
  // labels are reworded; the entry's id is then checked by itself.
  EXPECT_EQ(options.OpponentButton->accessibleName,
            "Opponent: " + opponent_catalogue::All()[options.OpponentIndex()].Label());
  EXPECT_EQ(opponent_catalogue::All()[options.OpponentIndex()].Id(), "Hard");
  EXPECT_EQ(t.store().getString("TimeControl"), "none");
  EXPECT_EQ(options.TimeControlText->text, "Time control: None");
  EXPECT_EQ(options.BoardModeButton->image, options.ChesBoard2D);
}

// The values are listed from the one after the default, so the last press must bring the default
// back. For the side that means White, Black and then Random, where a first launch begins.
TEST(OptionsScreen, EachButtonStoresItsChoiceAndComesRoundToTheFirst) {
  struct Case {
    const char* button;
    const char* key;
    std::vector<std::string> values;  // stored after each press; the last is where it began
  };
  const Case cases[] = {
      {"SideButton", "SideChoice", {"White", "Black", "Random"}},
      {"BoardModeButton", "2D", {"False", "True"}},
      {"TimeControlButton", "TimeControl", {"3+2", "5+0", "10+5", "15+10", "30+0", "none"}},
  };
  for (const Case& c : cases) {
    GameHarness t;
    t.open("Options");
    for (const std::string& value : c.values) {
      t.tapButton(c.button);
      EXPECT_EQ(t.store().getString(c.key), value) << c.button;
    }
  }
  GameHarness t;
  t.open("Options");
  // Two presses from Random pass White and stop at Black.
  t.tapButton("SideButton");
  t.tapButton("SideButton");
  auto& options = *t.h.host->scene().find("Options")->getComponent<Options>();
  EXPECT_EQ(options.SideText->text, "Side: Black") << "the label says what is chosen";
  EXPECT_EQ(options.SideButton->accessibleName, "Side: Black");
  // A definite colour is written to Side at once, unlike Random, which leaves the key to be filled
  // when the game starts.
  EXPECT_EQ(t.store().getString("Side"), "Black");
  EXPECT_TRUE(t.h.host->log().contains("2D"));
  // The view's label names the view shown, as the side's does.
  const std::string before = options.ViewText->text;
  t.tapButton("BoardModeButton");
  // The expected label is worked out from the stored value, so label and store must agree. The
  // comparison with the old label then shows that the press really changed it.
  const std::string now = t.store().getString("2D") == "True" ? "View: 2D" : "View: 3D";
  EXPECT_EQ(options.ViewText->text, now);
  EXPECT_NE(before, now);
  EXPECT_EQ(options.BoardModeButton->accessibleName, now);
}

TEST(OptionsScreen, HoldingTheBackKeyReturnsToTheMainMenu) {
  GameHarness t;
  t.open("Options");
  t.h.platform.pressKey(host::Key::Escape);
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "MainMenu");
  t.h.platform.releaseKey(host::Key::Escape);
}

TEST(GameScene, KeepsTheScreenAwake) {
  GameHarness t;
  t.open("MainScene");
  EXPECT_FALSE(t.h.platform.screenSleepAllowed());
}

}  // namespace

namespace {

TEST(MainMenuScreen, ContinueSaysWhomTheStoredGameIsAgainstAndItsMove) {
  // The expected names come from the catalogue, so a new name or rating does not break the cases.
  // A stored level of 1 leads to the first; no level with Easy "False" leads to the second.
  const std::string pip = opponent_catalogue::All()[opponent_catalogue::IndexOf(1, false)].NameAndRating();
  const std::string hard = opponent_catalogue::All()[opponent_catalogue::IndexOf(0, false)].NameAndRating();
  struct Case {
    const char* fen;  // nullptr: no stored game
    const char* level;
    const char* easy;
    const char* twoPlayer;
    std::string expected;
  };
  // The move is the last field of the FEN: "3 57" gives move 57, and the 3 before it is not used.
  // Two players take precedence over a stored level, and without a FEN the text is empty even
  // though a level is stored.
  const Case cases[] = {
      {nullptr, "1", nullptr, nullptr, ""},
      {"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 12", "1", nullptr, nullptr,
       "Against " + pip + " \u00B7 move 12"},
      {"8/8/8/8/8/8/k7/7K b - - 3 57", nullptr, "False", nullptr, "Against " + hard + " \u00B7 move 57"},
      {"8/8/8/8/8/8/k7/7K w - - 0 3", "1", nullptr, "True", "Two players \u00B7 move 3"},
      // A damaged move number is left out, not guessed.
      {"8/8/8/8/8/8/k7/7K w - - 0 x3", "1", nullptr, nullptr, "Against " + pip},
      {"8/8/8/8/8/8/k7/7K w - - 0 -4", "1", nullptr, nullptr, "Against " + pip},
      {"garbage", "1", nullptr, nullptr, "Against " + pip},
  };
  for (const Case& c : cases) {
    GameHarness t;
    // A null value leaves the key out of the store altogether, which is not the same as storing an
    // empty string.
    auto put = [&](std::string_view key, const char* value) {
      if (value != nullptr) t.store().setString(key, value);
    };
    put(stored_game::kFen, c.fen);
    put("Level", c.level);
    put(stored_game::kEasy, c.easy);
    put(stored_game::kTwoPlayer, c.twoPlayer);
    EXPECT_EQ(ContinueDetailText(t.store()), c.expected) << (c.fen ? c.fen : "none");
  }
}

TEST(MainMenuScreen, TheMainActionComesFirstInTheAccentUnderACentredKing) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{780, 1688}}) {
    for (bool stored : {false, true}) {
      GameHarness t(width, height);
      if (stored) t.store().setString(stored_game::kFen, Engine::StartFen);
      t.open("MainMenu");
      t.frames(2);
      auto button = [&](const char* name) { return t.h.host->scene().find(name)->getComponent<host::ButtonWidget>(); };
      const host::Rect king = t.h.host->scene().find("TitleKing")->getComponent<host::ImageWidget>()->pixelRect();
      EXPECT_NEAR(king.x + king.width / 2, static_cast<float>(width) / 2, 1.0f);
      const host::Color accent = host::design::Current().accent;
      const host::Rect newGame = button("NewGameButton")->pixelRect();
      // The accent belongs to one button at a time: New Game has it only when there is no game to
      // continue, otherwise it passes to Continue.
      EXPECT_EQ(button("NewGameButton")->color == accent, !stored);
      if (stored) {
        EXPECT_EQ(button("LoadButton")->color, accent);
        // Pixel rows are counted downwards, so the smaller y is the higher button.
        EXPECT_LT(button("LoadButton")->pixelRect().y, newGame.y);
        EXPECT_NE(t.h.platform.lastFrame().findText(ContinueDetailText(t.store())), nullptr);
        // The starting position's FEN ends in 1, so the line under Continue must speak of move 1.
        EXPECT_NE(ContinueDetailText(t.store()).find("move 1"), std::string::npos);
      }
      // The king must end above whichever button is topmost, which is Continue when a game is
      // stored and New Game when not.
      EXPECT_LT(king.y + king.height, stored ? button("LoadButton")->pixelRect().y : newGame.y);
    }
  }
}

}  // namespace
