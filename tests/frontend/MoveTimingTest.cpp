#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "MoveTiming.h"
#include "ThreadedJob.h"

namespace {

TEST(MoveTiming, ReadsNamedPositionsSkippingCommentsAndBlankLines) {
  std::istringstream text(
      "# a comment\n"
      "\n"
      "8/8/8/4k3/8/4P3/4K3/8 w - - 10 40\tking and pawn\r\n"
      "4k3/8/8/8/8/8/8/R3K3 w - - 0 1\n");
  auto positions = MoveTiming::ReadPositions(text);
  ASSERT_EQ(positions.size(), 2u);
  EXPECT_EQ(positions[0].name, "king and pawn");
  EXPECT_EQ(positions[0].fen, "8/8/8/4k3/8/4P3/4K3/8 w - - 5 40");  // the engine counts full moves
  EXPECT_EQ(positions[1].name, "");
}

TEST(MoveTiming, PlaysOneTimedMoveForEachPositionOnTheWorker) {
  MoveTiming timing(
      {{"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "mate in one"}, {"k7/2K5/8/8/8/8/8/1R6 b - - 0 1", "one move"}}, 3);
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool done = false;
  while (!done && std::chrono::steady_clock::now() < until) {
    done = timing.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ThreadedJob::WaitForLast();
  ASSERT_TRUE(done);
  ASSERT_EQ(timing.Results().size(), 2u);
  EXPECT_EQ(timing.Results()[0].name, "mate in one");
  EXPECT_EQ(timing.Results()[0].move.rfind("Ra8", 0), 0u) << timing.Results()[0].move;
  EXPECT_EQ(timing.Results()[1].move.rfind("Ka7", 0), 0u) << timing.Results()[1].move;
  for (const auto& r : timing.Results()) EXPECT_GT(r.seconds, 0.0);
  std::string report = timing.Report();
  EXPECT_NE(report.find("depth 3: 2 moves, median "), std::string::npos) << report;
}

}  // namespace
