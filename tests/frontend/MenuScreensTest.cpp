#include "GameTestSupport.h"
#include "MainMenu.h"
#include "Options.h"

namespace {

using chess_testing::GameHarness;

TEST(SceneIndices, TheMainMenuIsFirstAndTheChessScreensLieAboveTheStages) {
  GameHarness t;
  EXPECT_EQ(t.menuIndex, 0);
  EXPECT_GT(*t.h.host->scenes().indexOf("Options"), 30);
  EXPECT_GT(*t.h.host->scenes().indexOf("MainScene"), 30);
  t.open("MainMenu");
  EXPECT_FALSE(t.h.host->loadScene(7)) << "a level of the menu framework's stage select has no scene";
  t.frames(3);
  EXPECT_EQ(t.sceneName(), "MainMenu");
}

TEST(MainMenuScreen, ContinueShowsOnlyWithAStoredGameAndOpensIt) {
  GameHarness t;
  t.open("MainMenu");
  EXPECT_FALSE(t.active("LoadButton"));
  EXPECT_FALSE(t.active("FollowButton"));  // a build without links hides them
  EXPECT_FALSE(t.active("MoreGamesButton"));
  t.h.host->scene().find("MainMenu")->getComponent<MainMenu>()->LoadGame();  // without a game: nothing
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "MainMenu");
  t.store().setString("FEN", "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
  t.frames(2);
  ASSERT_TRUE(t.active("LoadButton"));
  t.tapButton("LoadButton");
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.status(), "Game Loaded");
}

TEST(MainMenuScreen, TheSpeechBubbleGoesAfterFourSeconds) {
  GameHarness t;
  t.open("MainMenu");
  EXPECT_TRUE(t.active("SpeechBubble"));
  t.frames(60 * 4 - 10);
  EXPECT_TRUE(t.active("SpeechBubble"));
  t.frames(20);
  EXPECT_FALSE(t.active("SpeechBubble"));
}

TEST(NewGameFlow, BackFromTheOptionsKeepsTheStoredGameAndStartReplacesIt) {
  GameHarness t;
  const char* fen = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2";
  t.store().setString("FEN", fen);
  t.store().setString("Side", "Black");
  t.store().setString("2D", "False");
  t.store().setString("2Player", "True");
  t.store().setString("Easy", "True");
  t.open("MainMenu");
  t.tapButton("NewGameButton");
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "Options");
  EXPECT_EQ(t.store().getString("FEN"), fen);
  EXPECT_EQ(t.store().getString("2D"), "True");  // deleted, then the options' default
  EXPECT_EQ(t.store().getString("2Player"), "True");
  EXPECT_EQ(t.store().getString("Easy"), "True");
  t.tapButton("BackButton");
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "MainMenu");
  EXPECT_TRUE(t.active("LoadButton"));
  t.tapButton("NewGameButton");
  t.frames(2);
  t.tapButton("StartButton");
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.fen(), Engine::StartFen);
  EXPECT_TRUE(t.game().TwoDMode);
  EXPECT_TRUE(t.game().engine->TrainingMode);
}

TEST(OptionsScreen, FirstLaunchStoresASideThe2DViewAndTheHardLevel) {
  GameHarness t;
  t.open("Options");
  auto& options = *t.h.host->scene().find("Options")->getComponent<Options>();
  std::string side = t.store().getString("Side");
  EXPECT_TRUE(side == "White" || side == "Black") << side;
  EXPECT_EQ(t.store().getString("2D"), "True");
  EXPECT_EQ(t.store().getString("Easy"), "False");
  EXPECT_EQ(options.DifficultyText->text, "Hard");
  EXPECT_EQ(options.BoardModeButton->image, options.ChesBoard2D);
  EXPECT_EQ(options.SideButton->image, side == "White" ? options.WhitePawn : options.BlackPawn);
}

TEST(OptionsScreen, EachButtonStoresItsChoiceAndTwoPressesReturnToTheFirst) {
  struct Case {
    const char* button;
    const char* key;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"SideButton", "Side", "Black", "White"},
      {"BoardModeButton", "2D", "False", "True"},
      {"DifficultyButton", "Easy", "True", "False"},
  };
  for (const Case& c : cases) {
    GameHarness t;
    t.store().setString("Side", "White");
    t.open("Options");
    t.tapButton(c.button);
    EXPECT_EQ(t.store().getString(c.key), c.first) << c.button;
    t.tapButton(c.button);
    EXPECT_EQ(t.store().getString(c.key), c.second) << c.button;
  }
  GameHarness t;
  t.open("Options");
  t.tapButton("DifficultyButton");
  EXPECT_EQ(t.h.host->scene().find("Options")->getComponent<Options>()->DifficultyText->text, "Easy");
  EXPECT_TRUE(t.h.host->log().contains("2D"));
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
