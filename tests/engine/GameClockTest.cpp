/*
 * Exercises the chess clock: reading a time control, spending time, taking moves back, storing the
 * clock as text and showing it. All times are in milliseconds. Spending takes time from one side,
 * and only a finished move adds the increment and records both clocks for that ply. Those records
 * make it possible to go back to an earlier ply, and they have to survive being stored.
 */
#include <gtest/gtest.h>

#include "GameClock.h"

namespace {

constexpr auto W = ChessPieceColor::White;
constexpr auto B = ChessPieceColor::Black;

TEST(TimeControl, ReadsMinutesPlusSecondsAndNothingElse) {
  struct Case {
    const char* text;
    // No value means no clock, which covers the choice "none" as well as malformed text. The whole
    // text has to match, so a leading space or a trailing letter is refused, and so are zero
    // minutes even with an increment.
    std::optional<TimeControl> control;
  } cases[] = {
      {"5+0", TimeControl{300'000, 0}},
      {"3+2", TimeControl{180'000, 2000}},
      {"15+10", TimeControl{900'000, 10'000}},
      {"none", std::nullopt},
      {"", std::nullopt},
      {"5", std::nullopt},
      {"0+5", std::nullopt},
      {"-1+0", std::nullopt},
      {"5+-2", std::nullopt},
      {"5+0x", std::nullopt},
      {" 5+0", std::nullopt},
      {"99999999999+0", std::nullopt},
      {"+", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeControl::FromChoice(c.text), c.control) << c.text;
  // The PGN form counts in seconds, so 5 minutes become 300, while the increment is already in
  // seconds.
  EXPECT_EQ(TimeControl::FromChoice("5+0")->PgnText(), "300+0");
  EXPECT_EQ(TimeControl::FromChoice("3+2")->PgnText(), "180+2");
}

TEST(GameClock, SpendsOnlyTheGivenSideAndAddsTheIncrementToTheMover) {
  GameClock clock(*TimeControl::FromChoice("3+2"));
  clock.Spend(W, 1500);
  EXPECT_EQ(clock.Remaining(W), 178'500);
  EXPECT_EQ(clock.Remaining(B), 180'000);
  clock.MoveMade(W);
  EXPECT_EQ(clock.Remaining(W), 180'500);
  // Black has 180,000 left, so spending 200,000 stops at zero and does not go negative. Reaching
  // zero is what flags a side.
  clock.Spend(B, 200'000);  // more than is left
  EXPECT_EQ(clock.Remaining(B), 0);
  EXPECT_TRUE(clock.Flagged(B));
  EXPECT_FALSE(clock.Flagged(W));
}

TEST(GameClock, TakingPliesBackRestoresBothClocksAsTheyStoodThen) {
  GameClock clock(*TimeControl::FromChoice("5+3"));
  clock.Spend(W, 10'000);
  clock.MoveMade(W);  // ply 1: 293,000 / 300,000
  clock.Spend(B, 20'000);
  clock.MoveMade(B);  // ply 2: 293,000 / 283,000
  clock.Spend(W, 5'000);
  clock.MoveMade(W);      // ply 3
  clock.Spend(B, 1'000);  // Black thinking now

  // At ply 1 White had 300,000 - 10,000 + 3,000 = 293,000 and Black had not started. Everything
  // spent afterwards is dropped, including the 1,000 of Black's unfinished turn.
  clock.TakeBackTo(1);
  EXPECT_EQ(clock.Plies(), 1u);
  EXPECT_EQ(clock.Remaining(W), 293'000);
  EXPECT_EQ(clock.Remaining(B), 300'000);
  clock.TakeBackTo(5);  // more than were played: nothing changes
  EXPECT_EQ(clock.Plies(), 1u);
  clock.TakeBackTo(0);
  EXPECT_EQ(clock.Remaining(W), 300'000);
  EXPECT_EQ(clock.Remaining(B), 300'000);
}

TEST(GameClock, StoredLineGivesTheSameClockBackAndABadOneNone) {
  GameClock clock(*TimeControl::FromChoice("3+2"));
  clock.Spend(W, 4'321);
  clock.MoveMade(W);
  clock.Spend(B, 999);
  const std::string line = clock.Stored();

  // The number of plies is passed in so the stored times can be checked against the game they
  // belong to.
  auto back = GameClock::FromStored(line, 1);
  ASSERT_TRUE(back.has_value()) << line;
  EXPECT_EQ(back->Control(), clock.Control());
  EXPECT_EQ(back->Remaining(W), clock.Remaining(W));
  // Black's 999 were spent without a finished move, so time used within a turn must be stored too.
  EXPECT_EQ(back->Remaining(B), 179'001);
  back->TakeBackTo(0);
  EXPECT_EQ(back->Remaining(W), 180'000) << "the kept times come back too";

  // The line with one part too many and the one with its last part cut off are both refused, so
  // the count has to fit exactly. The others break the control, a sign or a separator.
  for (const std::string& bad :
       {std::string(""), std::string("garbage"), line + " 1,2", line.substr(0, line.rfind(' ')),
        std::string("0+0 1,1 1,1 1,1"), std::string("180000+2000 -5,1 1,1 1,1"), std::string("180000+2000 1;1 1,1 1,1"),
        std::string("180000 1,1 1,1 1,1")}) {
    EXPECT_FALSE(GameClock::FromStored(bad, 1).has_value()) << bad;
  }
  EXPECT_FALSE(GameClock::FromStored(line, 2).has_value()) << "times kept for another number of plies";
}

TEST(ClockText, MinutesAndSecondsThenTenthsBelowTenSeconds) {
  struct Case {
    std::int64_t ms;
    // Times are cut and not rounded, so 59,999 shows 0:59. The tenths appear just below 10,000,
    // hours from 3,600,000 on, and a negative time shows as zero.
    const char* text;
  } cases[] = {{300'000, "5:00"}, {59'999, "0:59"}, {10'000, "0:10"},       {9'999, "0:09.9"},     {450, "0:00.4"},
               {0, "0:00.0"},     {-20, "0:00.0"},  {3'600'000, "1:00:00"}, {3'725'000, "1:02:05"}};
  for (const Case& c : cases) EXPECT_EQ(ClockText(c.ms), c.text) << c.ms;
}

}  // namespace
