/*
 * Checks how the words of a "go" command become limits, and how those limits become a time budget
 * for the side to move. Both tests go through Parsed, which splits a command line into the words
 * that GoLimits::Parse takes. The budget test holds each result between a lower and an upper bound
 * rather than to an exact figure.
 */
#include <gtest/gtest.h>

#include "GoLimits.h"

namespace {

// The space added at the end closes the last word, which would otherwise never be pushed; runs of
// spaces make no empty words.
GoLimits Parsed(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line + " ") {
    if (c != ' ')
      word += c;
    else if (!word.empty())
      words.push_back(std::exchange(word, ""));
  }
  return GoLimits::Parse(words);
}

TEST(GoLimits, ReadsEachBoundAndSkipsWhatIsNoNumber) {
  const GoLimits all = Parsed("go wtime 1000 btime 2000 winc 10 binc 20 movestogo 5 nodes 300 depth 4 movetime 50");
  EXPECT_EQ(all.whiteTime, 1000);
  EXPECT_EQ(all.blackTime, 2000);
  EXPECT_EQ(all.whiteIncrement, 10);
  EXPECT_EQ(all.blackIncrement, 20);
  EXPECT_EQ(all.movesToGo, 5);
  EXPECT_EQ(all.nodes, 300);
  EXPECT_EQ(all.depth, 4);
  EXPECT_EQ(all.moveTime, 50);
  EXPECT_TRUE(all.Deepens());

  EXPECT_FALSE(Parsed("go").Deepens());
  EXPECT_FALSE(Parsed("go depth 3").Deepens());
  EXPECT_TRUE(Parsed("go infinite").infinite);
  EXPECT_TRUE(Parsed("go ponder wtime 5").ponder);
  EXPECT_EQ(Parsed("go wtime -50").whiteTime, 0) << "a clock already run out";
  // A word, a number too large for 64 bits and a missing value each leave their field unset,
  // unlike the negative clock above, which becomes 0.
  const GoLimits odd = Parsed("go wtime x btime 99999999999999999999 nodes");
  EXPECT_FALSE(odd.whiteTime);
  EXPECT_FALSE(odd.blackTime);
  EXPECT_FALSE(odd.nodes);
}

TEST(GoLimits, BudgetKeepsAReserveAndAtMostHalfTheClock) {
  struct Case {
    const char* go;
    ChessPieceColor side;
    std::int64_t atMostHard;
    std::int64_t atLeastHard;
  };
  // Bounds are in milliseconds. With "wtime 60000 btime 1000" and Black to move, the hard limit
  // must stay within 500, so a budget taken from White's clock would fail.
  const Case cases[] = {
      {"go movetime 200", ChessPieceColor::White, 195, 180},
      {"go wtime 1000 btime 1000", ChessPieceColor::White, 500, 20},
      {"go wtime 1000 btime 60000", ChessPieceColor::White, 500, 20},
      {"go wtime 60000 btime 1000", ChessPieceColor::Black, 500, 20},
      {"go wtime 10000 btime 10000 winc 100 binc 100", ChessPieceColor::Black, 5000, 400},
      {"go wtime 60000 btime 60000", ChessPieceColor::White, 30000, 2000},
      {"go wtime 5000 movestogo 1", ChessPieceColor::White, 2500, 2000},
      {"go wtime 20", ChessPieceColor::White, 10, 0},
      {"go wtime 0", ChessPieceColor::White, 0, 0},
      {"go wtime 60000 movetime 100", ChessPieceColor::White, 95, 80},
  };
  for (const Case& c : cases) {
    const std::optional<TimeBudget> budget = MoveBudget(Parsed(c.go), c.side);
    ASSERT_TRUE(budget) << c.go;
    EXPECT_LE(budget->hard, c.atMostHard) << c.go;
    EXPECT_GE(budget->hard, c.atLeastHard) << c.go;
    EXPECT_LE(budget->soft, budget->hard) << c.go;
    EXPECT_GE(budget->soft, 0) << c.go;
  }
  // A depth alone gives no budget, so the result is empty rather than zero.
  EXPECT_FALSE(MoveBudget(Parsed("go depth 5"), ChessPieceColor::White));
  EXPECT_FALSE(MoveBudget(Parsed("go btime 1000"), ChessPieceColor::White)) << "only the other side's clock";
}

}  // namespace
