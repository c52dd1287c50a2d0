// Frames are drawn only when they change; the loop's sleep ends in time for
// timed steps, wake requests and input.
#include <gtest/gtest.h>

#include <cmath>

#include "HostTestSupport.h"
#include "host/Camera.h"
#include "host/Renderers.h"
#include "host/widgets/TextWidget.h"

namespace host {
namespace {

using testing::HeadlessHost;

// Looks at work elsewhere four times a second.
struct Poller : ComponentOf<Poller> {
  static constexpr std::string_view kKind = "Poller";
  // The request is made again in each update; once the component is disabled the requests stop and
  // the loop can sleep on.
  void update() override { host().wakeWithin(0.25); }
};

// Loads a scene with a camera, a cube at z 2 and a line of text, then runs three frames so that
// each test starts from a picture that has been drawn and has settled.
struct IdleFrameTest : ::testing::Test {
  HeadlessHost h;
  TextWidget* status = nullptr;
  GameObject* cube = nullptr;
  void SetUp() override {
    h.loadScene("MainScene", [this](Scene& scene) {
      scene.createObject("Camera").addComponent<Camera>();
      cube = &scene.createObject("Cube");
      cube->localPosition = {0, 0, 2};
      cube->addComponent<MeshFilter>().mesh = Mesh::box("Cube", {1, 1, 1});
      cube->addComponent<MeshRenderer>();
      status = &scene.createObject("TurnText").addComponent<TextWidget>();
      status->text = "White's Turn";
      status->screenFraction = {0, 0.9f, 1, 0.1f};
    });
    h.frames(3);
  }
  int drawnIn(int frames) {
    // The platform's count runs on from earlier frames, so the difference gives the frames drawn
    // in this call.
    int before = h.platform.framesRendered();
    h.frames(frames);
    return h.platform.framesRendered() - before;
  }
};

TEST_F(IdleFrameTest, ASceneThatDoesNotChangeDrawsNothingAndSleepsUntilAnEvent) {
  EXPECT_EQ(drawnIn(60), 0);  // a second at 60 frames a second
  // Infinity means that no timed step or wake is pending and only an event ends the sleep.
  EXPECT_TRUE(std::isinf(h.host->idleSeconds()));
  EXPECT_FALSE(h.host->lastFrameDrawn());
}

TEST_F(IdleFrameTest, EveryVisibleChangeIsDrawnInItsOwnFrame) {
  status->text = "Black's Turn";
  EXPECT_EQ(drawnIn(1), 1);
  EXPECT_NE(h.platform.lastFrame().findText("Black's Turn"), nullptr);
  EXPECT_EQ(h.host->idleSeconds(), 0);  // one more frame to see whether it goes on changing
  cube->localPosition = {0.1f, 0, 2};
  EXPECT_EQ(drawnIn(1), 1);
  cube->getComponent<MeshRenderer>()->material = std::make_shared<Material>();
  EXPECT_EQ(drawnIn(1), 1);
  // The material is edited in place, so its pointer stays the same; the change has to be found in
  // its contents.
  cube->getComponent<MeshRenderer>()->material->color = Color::rgb(0x804020);
  EXPECT_EQ(drawnIn(1), 1);
  // markChanged stands for edited geometry, which an unchanged pointer to the mesh could not show.
  cube->getComponent<MeshFilter>()->mesh->markChanged();
  EXPECT_EQ(drawnIn(1), 1);
  h.platform.setScreenSize(720, 1280);
  EXPECT_EQ(drawnIn(1), 1);
  EXPECT_EQ(drawnIn(30), 0);
}

TEST_F(IdleFrameTest, InputRunsTheNextFrameAtOnceButDrawsOnlyWhatItChanges) {
  h.platform.movePointer({10, 10});
  EXPECT_EQ(drawnIn(1), 0);
  EXPECT_EQ(h.host->idleSeconds(), 0);
  h.frames(1);
  EXPECT_TRUE(std::isinf(h.host->idleSeconds()));
}

TEST_F(IdleFrameTest, TheSleepEndsWhenATimedStepIsDueOrAWakeWasAskedFor) {
  bool shown = false;
  cube->startRoutine([&](int step) {
    if (step == 0) return Wait::forSeconds(0.5);
    shown = true;
    status->text = "Thinking 45%";
    return Wait::done();
  });
  h.frames(1);
  // One frame has used 1/60 s of the half second, leaving about 0.483 s.
  EXPECT_NEAR(h.host->idleSeconds(), 0.5 - 1.0 / 60, 1e-6);
  h.platform.advanceClock(0.5);  // as the loop sleeps that long
  EXPECT_EQ(drawnIn(1), 1);
  EXPECT_TRUE(shown);

  // Lets the text change settle, so that the poller's 0.25 s is the only thing left to end the
  // sleep.
  h.frames(2);
  cube->addComponent<Poller>();
  h.frames(1);
  EXPECT_DOUBLE_EQ(h.host->idleSeconds(), 0.25);
  cube->getComponent<Poller>()->setEnabled(false);
  h.frames(1);
  EXPECT_TRUE(std::isinf(h.host->idleSeconds()));
}

TEST_F(IdleFrameTest, AStoppedGameClockWaitsOnlyForFrameByFrameSteps) {
  int steps = 0;
  cube->startRoutine([&](int) {
    ++steps;
    return Wait::forSeconds(1);
  });
  // With game time stopped, the one-second wait never comes due and must not keep the loop awake;
  // a nextFrame wait still does.
  h.host->setTimeScale(0);
  h.frames(2);
  EXPECT_TRUE(std::isinf(h.host->idleSeconds()));
  cube->startRoutine([&](int step) { return step < 3 ? Wait::nextFrame() : Wait::done(); });
  h.frames(1);
  EXPECT_EQ(h.host->idleSeconds(), 0);
}

}  // namespace
}  // namespace host
