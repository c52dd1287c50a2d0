/*
 * Covers how a played move is judged: the scores of the best move and of the played one give a
 * drop in expected score, from which come a class and an accuracy figure, and the class gives a
 * PGN annotation code. Scores are in hundredths of a pawn or in moves to mate, and EvalText writes
 * them out.
 */
#include <gtest/gtest.h>

#include "MoveVerdict.h"

namespace {

TEST(MoveVerdict, ClassesFollowTheDropInExpectedScore) {
  const struct {
    PositionScore best, after;
    MoveClass expected;
  } cases[] = {
      {PositionScore::Pawns(30), PositionScore::Pawns(20), MoveClass::Good},
      {PositionScore::Pawns(0), PositionScore::Pawns(-60), MoveClass::Inaccuracy},
      {PositionScore::Pawns(0), PositionScore::Pawns(-120), MoveClass::Mistake},
      {PositionScore::Pawns(0), PositionScore::Pawns(-300), MoveClass::Blunder},
      // The same pawn counts for little once the game is decided.
      {PositionScore::Pawns(900), PositionScore::Pawns(700), MoveClass::Good},
      {PositionScore::Pawns(-900), PositionScore::Pawns(-1200), MoveClass::Good},
      // Letting a mate in, or letting a mate go when nothing else wins.
      {PositionScore::Pawns(20), PositionScore::MateIn(-1), MoveClass::Blunder},
      {PositionScore::MateIn(2), PositionScore::Pawns(50), MoveClass::Blunder},
      {PositionScore::MateIn(2), PositionScore::MateIn(4), MoveClass::Good},
      {PositionScore::MateIn(-3), PositionScore::MateIn(-1), MoveClass::Good},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClassifyMove(c.best, c.after, false), c.expected)
        << EvalText(c.best) << " -> " << EvalText(c.after) << ": drop " << ExpectedScoreDrop(c.best, c.after);
    // With the last argument true the result is Best whatever the scores say, even on the rows
    // that otherwise expect a blunder.
    EXPECT_EQ(ClassifyMove(c.best, c.after, true), MoveClass::Best);
  }
}

TEST(MoveVerdict, AccuracyIsFullWithoutADropAndFallsWithIt) {
  EXPECT_NEAR(MoveAccuracy(0), 100, 0.01);
  EXPECT_GT(MoveAccuracy(0.05), MoveAccuracy(0.10));
  EXPECT_GT(MoveAccuracy(0.10), MoveAccuracy(0.30));
  EXPECT_DOUBLE_EQ(MoveAccuracy(1.0), 0);
}

TEST(MoveVerdict, EvalTextInPawnsOrMatesFromWhitesSide) {
  // A score of -5 keeps its sign although its whole part is 0. Mated() is written #-0 so that it
  // can be told from its flipped score, #0.
  const struct {
    PositionScore score;
    const char* text;
  } cases[] = {
      {PositionScore::Pawns(35), "0.35"},
      {PositionScore::Pawns(-120), "-1.20"},
      {PositionScore::Pawns(-5), "-0.05"},
      {PositionScore::Pawns(0), "0.00"},
      {PositionScore::MateIn(3), "#3"},
      {PositionScore::MateIn(-2), "#-2"},
      {PositionScore::Mated(), "#-0"},
      {PositionScore::Mated().Flipped(), "#0"},
      {PositionScore::MateIn(-2).Flipped(), "#2"},
  };
  for (const auto& c : cases) EXPECT_EQ(EvalText(c.score), c.text);
}

// Good and Best give an empty string and not a null pointer; EXPECT_STREQ tells the two apart.
TEST(MoveVerdict, NagsOnlyOnTheThreeClassesThatLose) {
  EXPECT_STREQ(MoveClassNag(MoveClass::Inaccuracy), "$6");
  EXPECT_STREQ(MoveClassNag(MoveClass::Mistake), "$2");
  EXPECT_STREQ(MoveClassNag(MoveClass::Blunder), "$4");
  EXPECT_STREQ(MoveClassNag(MoveClass::Good), "");
  EXPECT_STREQ(MoveClassNag(MoveClass::Best), "");
}

}  // namespace
