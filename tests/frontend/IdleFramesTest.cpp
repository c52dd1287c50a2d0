// The game's screens left alone draw nothing; what changes them is drawn at once.
#include <cmath>

#include "GameTestSupport.h"
#include "ReviewScreen.h"

namespace {

using chess_testing::GameHarness;

int drawnIn(GameHarness& t, int frames) {
  int before = t.h.platform.framesRendered();
  t.frames(frames);
  return t.h.platform.framesRendered() - before;
}

TEST(IdleFrames, TheMainMenuLeftAloneDrawsNoFrameInASecondAndAPressDrawsAtOnce) {
  GameHarness t;
  t.open("MainMenu");
  t.h.platform.setFrameStep(0.1);
  t.frames(60);  // the slides end and the speech bubble goes
  t.h.platform.setFrameStep(1.0 / 60);
  EXPECT_EQ(drawnIn(t, 60), 0);
  EXPECT_GT(t.h.host->idleSeconds(), 0);
  auto* button = t.h.host->scene().find("NewGameButton");
  ASSERT_NE(button, nullptr);
  host::Rect r = button->getComponent<host::ButtonWidget>()->pixelRect();
  t.h.platform.pressPointer({r.x + r.width / 2, r.y + r.height / 2}, true);
  EXPECT_EQ(drawnIn(t, 1), 1);  // the button is held down
}

// A screen gone to comes in: for about a fifth of a second every frame draws it
// further in (the cover over it fading, its GUI rising into place), then it is
// still and draws nothing.
TEST(IdleFrames, EveryScreenGoneToComesInOverAFifthOfASecondAndThenDrawsNothing) {
  struct Screen {
    const char* name;
    int ownMotion;  // frames its own parts move on after it is in (the Extras' menus slide)
  };
  for (auto [name, ownMotion] : {Screen{"Options", 0}, Screen{"MainScene", 0}, Screen{"Library", 0},
                                 Screen{"Puzzles", 0}, Screen{"Extras", 30}, Screen{"MainMenu", 0}}) {
    SCOPED_TRACE(name);
    GameHarness t;
    t.store().setString("FEN", Engine::StartFen);
    t.open("MainMenu");
    t.h.platform.setFrameStep(0.1);
    t.frames(60);
    t.h.platform.setFrameStep(1.0 / 60);
    t.h.host->loadScene(name);
    t.frames(1);  // the switch
    ASSERT_EQ(t.sceneName(), name);
    float cover = 2, rise = 1e9f;
    int frames = 0, drawn = 0;
    for (; t.h.host->screenEntering() && frames < 60; ++frames) {
      drawn += drawnIn(t, 1);
      const host::DrawRecord::GuiRect* shown = t.last().findRect("screenIn");
      if (shown == nullptr) continue;  // the last frame: in place
      EXPECT_LT(shown->color.a, cover) << "frame " << frames;
      cover = shown->color.a;
      const host::DrawRecord::GuiRect& first = t.last().rects.front();
      EXPECT_LE(first.rect.y, rise);
      rise = first.rect.y;
    }
    EXPECT_GE(frames, 9);  // 150 to 250 ms at 60 frames a second
    EXPECT_LE(frames, 16);
    EXPECT_EQ(drawn, frames);
    EXPECT_EQ(t.last().findRect("screenIn"), nullptr);
    t.frames(2 + ownMotion);
    EXPECT_EQ(drawnIn(t, 60), 0);
  }
}

TEST(IdleFrames, TheBoardWaitingForTheHumanSleepsUntilATapAndDrawsTheSelectionAtOnce) {
  for (const char* view : {"False", "True"}) {
    SCOPED_TRACE(std::string("2D ") + view);
    GameHarness t;
    t.store().setString("FEN", Engine::StartFen);
    t.store().setString("2D", view);
    t.open("MainScene");
    t.frames(5);
    EXPECT_EQ(drawnIn(t, 60), 0);
    EXPECT_TRUE(std::isinf(t.h.host->idleSeconds()));
    t.h.platform.tap(t.squarePoint(GameHarness::square("e2")), true);
    EXPECT_EQ(drawnIn(t, 1), 1);
    EXPECT_TRUE((t.game().SelectedSquare() >= 0));
    t.frames(3);
    EXPECT_EQ(drawnIn(t, 60), 0);
  }
}

TEST(IdleFrames, TheComputersStartItsSearchAndItsMoveWakeTheLoopWithoutAnEvent) {
  GameHarness t;
  t.store().setString("FEN", Engine::StartFen);
  t.store().setString("Side", "Black");
  t.open("MainScene");
  GamePlay& g = t.game();
  ASSERT_TRUE(g.ComputerPending());  // the 0.1 s wait before the computer starts
  EXPECT_GT(t.h.host->idleSeconds(), 0);
  EXPECT_LE(t.h.host->idleSeconds(), 0.1);
  t.h.platform.advanceClock(0.1);
  t.frames(1);
  EXPECT_FALSE(g.ComputerPending());
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while ((g.ComputerThinking() || !g.PlayedSound()) && std::chrono::steady_clock::now() < until) {
    EXPECT_LE(t.h.host->idleSeconds(), 0.05);  // it looks again soon while the worker runs
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    t.frames(1);
  }
  EXPECT_TRUE(t.h.host->lastFrameDrawn());  // the move shows in the frame that takes it in
  EXPECT_EQ(g.engine()->GetMoveHistory().size(), 1u);
  t.waitForMotion();  // the move slides in
  ThreadedJob::WaitForLast();
  t.frames(2);
  EXPECT_TRUE(std::isinf(t.h.host->idleSeconds()));
}

// Lets a held search end from inside a frame: after the game has read its buttons, before the frame ends.
struct EndsTheSearchInTheFrame : host::Component {
  std::atomic<bool>* release = nullptr;
  bool armed = false;
  std::string_view kindName() const override { return "EndsTheSearchInTheFrame"; }
  std::unique_ptr<host::Component> clone() const override { return std::make_unique<EndsTheSearchInTheFrame>(*this); }
  void update() override {
    if (!armed) return;
    armed = false;
    *release = true;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ThreadedJob::LastJobRunning() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

TEST(IdleFrames, ASearchThatEndsWhileAFrameRunsStillBringsTheFrameThatMakesHintUsable) {
  GameHarness t;
  t.store().setString("FEN", Engine::StartFen);
  t.store().setString("Side", "Black");
  t.open("MainScene");
  // The computer's search, dropped by Change Sides, runs on until released.
  std::atomic<bool> release{false};
  t.game().SetComputerMove([&release](ComputerSearch& search) {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return search.Run();
  });
  t.h.platform.advanceClock(0.1);
  t.frames(1);
  ASSERT_TRUE(t.game().ComputerThinking());
  t.game().receiveMessage("ChangeSides", {});
  t.waitForMotion();
  t.frames(3);
  host::ButtonWidget* hint = t.game().SceneContent().HintButton;
  ASSERT_NE(hint, nullptr);
  ASSERT_FALSE(hint->interactable) << "one search at a time";
  auto& ender = t.h.host->scene().createObject("SearchEnder").addComponent<EndsTheSearchInTheFrame>();
  ender.release = &release;
  t.frames(1);  // it starts
  ender.armed = true;
  t.frames(1);
  ASSERT_FALSE(ThreadedJob::LastJobRunning());
  if (!hint->interactable) {
    EXPECT_LE(t.h.host->idleSeconds(), 0.05) << "Hint stays unusable with no frame to come";
    t.h.platform.advanceClock(0.05);
    t.frames(1);
  }
  EXPECT_TRUE(hint->interactable);
  ThreadedJob::WaitForLast();
}

TEST(IdleFrames, TheReviewLooksForVerdictsWithoutAnEventUntilEveryMoveIsJudgedThenSleeps) {
  GameHarness t(390, 844);
  ReviewScreen::Open(*t.h.host, Engine::StartFen, "e2e4 e7e5 g1f3", "Library");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "Review");
  const GameReview& review = *t.h.host->scene().find("Review")->getComponent<ReviewScreen>()->Review();
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!review.Complete() && std::chrono::steady_clock::now() < until) {
    EXPECT_LE(t.h.host->idleSeconds(), 0.2) << "judged " << review.Judged();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    t.frames(1);
  }
  ASSERT_TRUE(review.Complete());
  t.frames(2);
  EXPECT_TRUE(std::isinf(t.h.host->idleSeconds()));
}

}  // namespace
