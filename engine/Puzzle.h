#pragma once

#include <memory>

class Engine;

// Random endgame exercises against a lone Black king, White to move, neither
// king attacked. Each draw is seeded with the current second, so a rejected
// candidate may be drawn again until the second changes.
class Puzzle {
 public:
  static std::unique_ptr<Engine> NewPuzzleKnightBishopKing();
  static std::unique_ptr<Engine> NewPuzzleRookKing();
  static std::unique_ptr<Engine> NewPuzzlePawnKing();

 private:
  static std::unique_ptr<Engine> PuzzleKnightBishopCandidate();
  static std::unique_ptr<Engine> PuzzleRookCandidate();
  static std::unique_ptr<Engine> PuzzleKingPawnCandidate();
};
