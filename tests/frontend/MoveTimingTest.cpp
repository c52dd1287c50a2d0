/*
 * Runs MoveTiming from its text input to its report. Text is read into named positions and a
 * budget string into a depth or a node count; a MoveTiming built from positions and a budget is
 * then polled until it says it is done, and only after that are its results and report read. The
 * tests that search share RunToTheEnd for the polling.
 */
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
  // A tab parts the position from its name. The first line ends in a carriage return that must not
  // stay in the name, and its half-move clock of 10 comes back as 5, two half moves to a full one.
  auto positions = MoveTiming::ReadPositions(text);
  ASSERT_EQ(positions.size(), 2u);
  EXPECT_EQ(positions[0].name, "king and pawn");
  EXPECT_EQ(positions[0].fen, "8/8/8/4k3/8/4P3/4K3/8 w - - 5 40");  // the engine counts full moves
  EXPECT_EQ(positions[1].name, "");
}

TEST(MoveTiming, ParsesTheBudgetOfADepthOrOfStrongNodes) {
  struct Case {
    const char* text;
    bool valid;
    int depth;
    std::int32_t strongNodes;
  };
  // Depths 1 and 7 pass while 0 and 8 are refused. Any strong budget keeps depth 5 beside its
  // nodes, and the bare word stands for 1000000. The twenty-digit count is too big for 64 bits, so
  // it must be refused and not wrapped into range.
  const Case cases[] = {
      {"5", true, 5, 0},
      {"1", true, 1, 0},
      {"7", true, 7, 0},
      {"strong", true, 5, 1000000},
      {"strong:20000", true, 5, 20000},
      {"0", false, 0, 0},
      {"8", false, 0, 0},
      {"", false, 0, 0},
      {"5x", false, 0, 0},
      {"-3", false, 0, 0},
      {"strong:", false, 0, 0},
      {"strong:999", false, 0, 0},  // too few nodes to search a move
      {"strong:100000001", false, 0, 0},
      {"strong:2e5", false, 0, 0},
      {"strongest", false, 0, 0},
      {"strong:99999999999999999999", false, 0, 0},
  };
  for (const Case& c : cases) {
    const auto budget = MoveTiming::ParseBudget(c.text);
    ASSERT_EQ(budget.has_value(), c.valid) << c.text;
    if (!budget) continue;
    EXPECT_EQ(budget->depth, c.depth) << c.text;
    EXPECT_EQ(budget->strongNodes, c.strongNodes) << c.text;
  }
}

// Polls as a frame loop does until every position has its move.
void RunToTheEnd(MoveTiming& timing) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool done = false;
  while (!done && std::chrono::steady_clock::now() < until) {
    done = timing.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Waited for even after the deadline has passed, so the worker is done before a failed assertion
  // leaves the function. That assertion ends only this helper, which is why callers check the
  // number of results before indexing them.
  ThreadedJob::WaitForLast();
  ASSERT_TRUE(done);
}

TEST(MoveTiming, PlaysOneTimedMoveForEachPositionOnTheWorker) {
  MoveTiming timing(
      {{"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "mate in one"}, {"k7/2K5/8/8/8/8/8/1R6 b - - 0 1", "one move"}},
      MoveTiming::Budget{3});
  RunToTheEnd(timing);
  ASSERT_EQ(timing.Results().size(), 2u);
  EXPECT_EQ(timing.Results()[0].name, "mate in one");
  // Finding the text at position 0 is a prefix test, so a mark for mate after the move does not
  // matter. Ka7 below is Black's only legal move.
  EXPECT_EQ(timing.Results()[0].move.rfind("Ra8", 0), 0u) << timing.Results()[0].move;
  EXPECT_EQ(timing.Results()[1].move.rfind("Ka7", 0), 0u) << timing.Results()[1].move;
  for (const auto& r : timing.Results()) EXPECT_GT(r.seconds, 0.0);
  std::string report = timing.Report();
  EXPECT_NE(report.find("depth 3: 2 moves, median "), std::string::npos) << report;
}

TEST(MoveTiming, TheStrongBudgetSearchesWithTheStrongSearchWithinItsNodes) {
  MoveTiming::Budget budget;
  budget.strongNodes = 20000;
  // A quiet middlegame (the seed's search would stop at its depth, far below
  // what 20000 nodes reach) and a mate in one.
  MoveTiming timing({{"r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP1B1PPP/R2QKB1R w KQ - 0 8", "middlegame"},
                     {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "mate in one"}},
                    budget);
  RunToTheEnd(timing);
  ASSERT_EQ(timing.Results().size(), 2u);
  const MoveTiming::Result& middlegame = timing.Results()[0];
  EXPECT_GT(middlegame.nodes, 10000) << "the budget went unused";
  EXPECT_LE(middlegame.nodes, 20000);
  EXPECT_GT(middlegame.depth, 5);
  EXPECT_FALSE(middlegame.move.empty());
  EXPECT_EQ(timing.Results()[1].move.rfind("Ra8", 0), 0u) << timing.Results()[1].move;
  std::string report = timing.Report();
  EXPECT_NE(report.find("strong 20000: 2 moves, median "), std::string::npos) << report;
  EXPECT_NE(report.find(" knps\n"), std::string::npos) << report;
}

}  // namespace
