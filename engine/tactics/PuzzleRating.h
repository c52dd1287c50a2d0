#pragma once

// The player's puzzle rating and streak: an Elo step against the puzzle's
// rating (a clean solve wins, anything else loses), the streak counting clean
// solves in a row.
struct PuzzleRating {
  static constexpr int kStart = 1200;
  static constexpr int kFloor = 100;
  static constexpr int kCeiling = 4000;
  int rating = kStart;
  int streak = 0;
  int bestStreak = 0;

  // The rating's change.
  int Record(int puzzleRating, bool solvedCleanly);
};
