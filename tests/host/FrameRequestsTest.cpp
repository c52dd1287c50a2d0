// A browser page's frames: a wake starts the loop once, an idle frame stops it,
// and a wake asked for while a frame runs (the mirror's next press, queued while
// the game finishes the last one) keeps it going instead of being lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/FrameRequests.h"

namespace host {
namespace {

// One step of the page: 'w' a wake from outside a frame, then frames, each
// given as 'i' (idle), 'b' (busy) or 'W' (idle, with a wake asked for inside it).
struct Case {
  const char* name;
  std::string steps;
  std::vector<bool> loopStarts;  // what each 'w' returned
  bool loopingAtEnd;
};

TEST(FrameRequests, WakesStartTheLoopOnceAndAWakeInsideAFrameKeepsItGoing) {
  const Case cases[] = {
      {"a wake starts the loop; an idle frame stops it", "wi", {true}, false},
      {"a second wake while it runs starts nothing more", "wwi", {true, false}, false},
      {"a busy frame goes on, the idle one after it stops", "wbi", {true}, false},
      {"a wake inside an idle frame keeps the loop for one more frame", "wW", {true}, true},
      {"the frame after it, idle and without a wake, stops it", "wWi", {true}, false},
      {"a wake between frames is that frame's work, not one more", "wbwi", {true, false}, false},
      {"after the loop stopped, a wake starts it again", "wiwi", {true, true}, false},
  };
  for (const Case& c : cases) {
    FrameRequests frames;
    std::vector<bool> starts;
    bool running = false;
    for (char step : c.steps) {
      if (step == 'w') {
        const bool started = frames.wake();
        starts.push_back(started);
        running = running || started;
        continue;
      }
      ASSERT_TRUE(running) << c.name << ": a frame ran with no loop";
      frames.frameStarts();
      if (step == 'W') {
        EXPECT_FALSE(frames.wake()) << c.name << ": a wake inside a frame starts a second loop";
      }
      running = frames.frameEnds(step != 'b');
    }
    EXPECT_EQ(starts, c.loopStarts) << c.name;
    EXPECT_EQ(running, c.loopingAtEnd) << c.name;
    EXPECT_EQ(frames.looping(), c.loopingAtEnd) << c.name;
  }
}

}  // namespace
}  // namespace host
