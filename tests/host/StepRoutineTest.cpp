/*
 * Drives step routines on a headless host, frame by frame, and checks when their steps run. A
 * routine is a function of a step number, and the Wait it returns says when to come back or that
 * it has ended; game objects start routines and the scene tracks the running ones. The timed tests
 * set a frame step, start a routine and run a counted number of frames, so the elapsed game time
 * is known.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HostTestSupport.h"

namespace host {
namespace {

using testing::HeadlessHost;

// The engine-move pattern: step 0 waits 0.1 s, step 1 does the work.
StepFunction delayedWork(double seconds, std::vector<double>* ranAt, Host* host) {
  // The copies are of pointers: the vector and the host must outlive the routine, which calls this
  // after delayedWork has returned.
  return [=](int step) {
    if (step == 0) return Wait::forSeconds(seconds);
    ranAt->push_back(host->time().time);
    return Wait::done();
  };
}

TEST(StepRoutine, StepZeroRunsAtOnce) {
  HeadlessHost h;
  int steps = 0;
  h.host->scene().createObject("o").startRoutine([&](int) {
    ++steps;
    return Wait::done();
  });
  // No frame has run, so step 0 ran inside startRoutine itself, and ending there leaves nothing
  // registered.
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(h.host->scene().routineCount(), 0u);
}

TEST(StepRoutine, ResumesAfterTheWaitInGameTime) {
  HeadlessHost h;
  h.platform.setFrameStep(0.025);
  h.frames(1);
  std::vector<double> ranAt;
  h.host->scene().createObject("GamePlay").startRoutine(delayedWork(0.1, &ranAt, h.host.get()));
  h.frames(3);  // 0.075 s
  EXPECT_TRUE(ranAt.empty());
  // 0.1 s is due on the fourth frame; the fifth allows for rounding in the summed steps, hence the
  // one-frame window below.
  h.frames(2);
  ASSERT_EQ(ranAt.size(), 1u);
  EXPECT_GE(ranAt[0], 0.1 - 1e-6);
  EXPECT_LT(ranAt[0], 0.1 + 0.025 + 1e-6);
  h.frames(5);
  EXPECT_EQ(ranAt.size(), 1u);  // ended: never resumed again
}

TEST(StepRoutine, TimeScaleZeroHoldsItAndOneReleasesIt) {
  HeadlessHost h;
  h.platform.setFrameStep(0.05);
  h.frames(1);
  std::vector<double> ranAt;
  h.host->scene().createObject("o").startRoutine(delayedWork(0.1, &ranAt, h.host.get()));
  h.host->setTimeScale(0);
  h.frames(20);  // a second of real time
  EXPECT_TRUE(ranAt.empty());
  EXPECT_NEAR(h.host->realtimeSinceStartup(), 1.0, 1e-6);  // 20 frame steps after the first frame
  h.host->setTimeScale(1);
  // Three steps of 0.05 s pass the 0.1 s still owed; the second spent at scale 0 counted for
  // nothing.
  h.frames(3);
  EXPECT_EQ(ranAt.size(), 1u);
}

TEST(StepRoutine, HalfTimeScaleDoublesTheRealWait) {
  HeadlessHost h;
  h.platform.setFrameStep(0.05);
  h.frames(1);
  h.host->setTimeScale(0.5f);
  std::vector<double> ranAt;
  h.host->scene().createObject("o").startRoutine(delayedWork(0.1, &ranAt, h.host.get()));
  h.frames(3);  // 0.15 s real, 0.075 s game
  EXPECT_TRUE(ranAt.empty());
  // Five frames make 0.125 s of game time, past the 0.1 s wait.
  h.frames(2);
  EXPECT_EQ(ranAt.size(), 1u);
}

TEST(StepRoutine, NextFrameAndZeroWaitsYieldOneFrameEach) {
  HeadlessHost h;
  std::vector<long> frames;
  Host* host = h.host.get();
  h.host->scene().createObject("o").startRoutine([&frames, host](int step) {
    frames.push_back(host->time().frameCount);
    if (step == 0) return Wait::nextFrame();
    // A zero wait must not resume within the same frame, or a routine looping on it would never
    // let the frame end.
    if (step == 1) return Wait::forSeconds(0);
    return Wait::done();
  });
  h.frames(4);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1], frames[0] + 1);
  EXPECT_EQ(frames[2], frames[1] + 1);
}

TEST(StepRoutine, StoppedWhenItsObjectIsDestroyed) {
  HeadlessHost h;
  h.platform.setFrameStep(0.05);
  std::vector<double> ranAt;
  GameObject& owner = h.host->scene().createObject("bubble");
  // This routine is the control: it shows that the wait did run out, so the other's silence comes
  // from its destroyed owner.
  h.host->scene().createObject("other").startRoutine(delayedWork(0.1, &ranAt, h.host.get()));
  RoutineId id = owner.startRoutine(delayedWork(0.1, &ranAt, h.host.get()));
  EXPECT_TRUE(h.host->scene().routineRunning(id));
  h.host->scene().destroy(owner);
  EXPECT_FALSE(h.host->scene().routineRunning(id));
  h.frames(5);
  EXPECT_EQ(ranAt.size(), 1u);  // only the other object's routine ran
}

TEST(StepRoutine, StopRoutineEndsOnlyThatRoutine) {
  HeadlessHost h;
  int a = 0, b = 0;
  GameObject& owner = h.host->scene().createObject("o");
  RoutineId first = owner.startRoutine([&](int) {
    ++a;
    return Wait::nextFrame();
  });
  owner.startRoutine([&](int) {
    ++b;
    return Wait::nextFrame();
  });
  h.frames(2);
  h.host->scene().stopRoutine(first);
  h.frames(2);
  // One call at the start and one a frame: 1 + 2 before the stop for a, 1 + 4 for b.
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 5);
}

TEST(StepRoutine, ARoutineMayStartAnotherFromItsStep) {
  HeadlessHost h;
  GameObject& owner = h.host->scene().createObject("o");
  int inner = 0;
  owner.startRoutine([&](int step) {
    if (step == 1) {
      // The scene gains a routine while it is stepping this one, and the new routine's step 0 runs
      // inside the call.
      owner.startRoutine([&](int) {
        ++inner;
        return Wait::done();
      });
    }
    return step < 1 ? Wait::nextFrame() : Wait::done();
  });
  h.frames(2);
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(h.host->scene().routineCount(), 0u);
}

}  // namespace
}  // namespace host
