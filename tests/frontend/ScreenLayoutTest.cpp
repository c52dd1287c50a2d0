// The chess screens on phone-shaped screens held either way: finger-sized
// buttons, nothing off the screen, and the board as large as the screen allows.
#include <algorithm>

#include "GameTestSupport.h"
#include "host/widgets/TextWidget.h"

namespace {

using chess_testing::GameHarness;

struct Size {
  int width, height;
};
// Phones of 360x640 and 390x844 CSS pixels and a 1024x768 tablet, each held both ways, at two pixels a CSS pixel.
const Size kScreens[] = {{720, 1280}, {1280, 720}, {780, 1688}, {1688, 780}, {2048, 1536}, {1536, 2048}};

// A finger needs about 9 mm, 34 CSS pixels.
constexpr float kFinger = 34.0f * 2;

void ExpectButtonsFitForFingers(GameHarness& t, const std::string& screen) {
  float w = static_cast<float>(t.h.host->screenWidth()), h = static_cast<float>(t.h.host->screenHeight());
  int seen = 0;
  for (const auto& object : t.h.host->scene().objects()) {
    auto* button = object->getComponent<host::ButtonWidget>();
    if (button == nullptr || !object->activeInHierarchy()) continue;
    ++seen;
    host::Rect r = button->pixelRect();
    SCOPED_TRACE(screen + " " + object->name());
    EXPECT_GE(r.width, kFinger);
    EXPECT_GE(r.height, kFinger);
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.width, w + 0.5f);
    EXPECT_LE(r.y + r.height, h + 0.5f);
  }
  EXPECT_GT(seen, 0) << screen;
}

TEST(PhoneLayout, EveryButtonOfEveryChessScreenIsFingerSizedAndOnTheScreen) {
  for (Size size : kScreens) {
    std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
    GameHarness t(size.width, size.height);
    t.store().setString("FEN", Engine::StartFen);  // the main menu offers Continue
    t.store().setString("2Player", "True");
    t.open("MainMenu");
    ASSERT_TRUE(t.active("LoadButton"));
    ExpectButtonsFitForFingers(t, name + " main menu");
    t.open("Options");
    ExpectButtonsFitForFingers(t, name + " options");
    t.open("MainScene");
    ExpectButtonsFitForFingers(t, name + " game");
    t.tapButton("MenuButton");
    ASSERT_TRUE(t.active("PGNButton"));
    ExpectButtonsFitForFingers(t, name + " in-game menu");
    t.tapButton("PGNButton");
    ASSERT_TRUE(t.active("ClosePNGButton"));
    ExpectButtonsFitForFingers(t, name + " PGN panel");
    t.tapButton("ClosePNGButton");
    t.game().SceneContent().PromoteImage->setActive(true);
    t.frames(1);
    ExpectButtonsFitForFingers(t, name + " promotion");
    t.game().SceneContent().PromoteImage->setActive(false);
    t.game().SceneContent().EndPanel->setActive(true);
    t.frames(1);
    ASSERT_TRUE(t.active("OtherSideButton"));
    ExpectButtonsFitForFingers(t, name + " end of the game");
  }
}

TEST(PhoneLayout, TheBoardFillsTheShorterSideWithTheStatusAboveOrBesideItAndTheButtonsClearOfIt) {
  for (Size size : kScreens) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    GameHarness t(size.width, size.height);
    t.store().setString("FEN", Engine::StartFen);
    t.store().setString("2D", "True");
    t.store().setString("2Player", "True");
    t.open("MainScene");
    float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    host::Vec2 a8 = t.squarePoint(GameHarness::square("a8")), h1 = t.squarePoint(GameHarness::square("h1"));
    float square = (h1.x - a8.x) / 7;
    float boardTop = a8.y - square / 2, boardLeft = a8.x - square / 2, boardRight = h1.x + square / 2;
    float boardBottom = h1.y + square / 2;
    host::Rect status = t.game().SceneContent().TurnText->pixelRect();
    bool wide = w >= 1.2f * h;
    if (wide) {  // beside the board, which then takes (nearly) the full height
      EXPECT_GE(8 * square, 0.85f * h);
      EXPECT_GE(status.x, boardRight);
    } else {  // above it, with the board as wide as what is left allows
      EXPECT_GE(8 * square, 0.8f * std::min(w, h * 0.92f));
      EXPECT_LE(status.y + status.height, boardTop);
    }
    for (const char* name : {"MenuButton", "UndoButton", "HintButton"}) {
      host::Rect r = t.h.host->scene().find(name)->getComponent<host::ButtonWidget>()->pixelRect();
      bool clear = r.x >= boardRight || r.x + r.width <= boardLeft || r.y >= boardBottom || r.y + r.height <= boardTop;
      EXPECT_TRUE(clear) << name;
    }
  }
}

}  // namespace

namespace {

TEST(MainMenuLayout, AHiddenContinueButtonLeavesNoHoleBetweenTheButtons) {
  for (Size size : kScreens) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    for (bool stored : {false, true}) {
      GameHarness t(size.width, size.height);
      if (stored) t.store().setString("FEN", Engine::StartFen);
      t.open("MainMenu");
      t.frames(2);
      ASSERT_EQ(t.active("LoadButton"), stored);
      auto rect = [&](const char* name) {
        return t.h.host->scene().find(name)->getComponent<host::ButtonWidget>()->pixelRect();
      };
      // Continue is the first row when it shows; without it New Game takes its place.
      host::Rect newGame = rect("NewGameButton"), library = rect("LibraryButton"), extras = rect("ExtrasButton");
      if (stored) {
        host::Rect load = rect("LoadButton");
        EXPECT_GE(newGame.y, load.y + load.height);
        EXPECT_LT(newGame.y - (load.y + load.height), 0.6f * newGame.height);
      }
      // The next buttons follow at the spacing of the rows, not a row further down.
      for (auto [above, next] : {std::pair{newGame, library}, std::pair{library, extras}}) {
        float gap = next.y - (above.y + above.height);
        EXPECT_GE(gap, 0);
        EXPECT_LT(gap, 0.6f * newGame.height);
      }
    }
  }
}

}  // namespace
