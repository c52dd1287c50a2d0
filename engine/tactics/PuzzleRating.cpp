/*
 * Applies one Elo step and returns the change after rounding and clamping, which near a bound can
 * be smaller than the step.
 */
#include "PuzzleRating.h"

#include <algorithm>
#include <cmath>

int PuzzleRating::Record(int puzzleRating, bool solvedCleanly) {
  constexpr double kFactor = 32.0;
  // Equal ratings give 0.5, so a clean solve gains 16 and a failure loses 16.
  const double expected = 1.0 / (1.0 + std::pow(10.0, (puzzleRating - rating) / 400.0));
  const int before = rating;
  const double after = rating + kFactor * ((solvedCleanly ? 1.0 : 0.0) - expected);
  rating = std::clamp(static_cast<int>(std::lround(after)), kFloor, kCeiling);
  streak = solvedCleanly ? streak + 1 : 0;
  bestStreak = std::max(bestStreak, streak);
  return rating - before;
}
