#pragma once

#include <optional>
#include <string>

// How much a move lost, judged from the values of the position before it and
// after it, as a review or an annotated game shows it.

// A position's value for one side: centipawns, or a mate in so many moves
// (positive: that side mates; negative: it is mated; 0: the mate is on the
// board). A mate's Centipawns are MateCentipawns with the winner's sign.
struct PositionScore {
  static constexpr int MateCentipawns = 100000;

  int Centipawns = 0;
  std::optional<int> Mate;

  static PositionScore Pawns(int centipawns) { return {centipawns, std::nullopt}; }
  static PositionScore MateIn(int moves) { return {moves > 0 ? MateCentipawns : -MateCentipawns, moves}; }
  static PositionScore Mated() { return {-MateCentipawns, 0}; }

  // The same value for the other side.
  PositionScore Flipped() const { return {-Centipawns, Mate ? std::optional<int>(-*Mate) : std::nullopt}; }
  bool Wins() const { return Centipawns > 0; }
  bool operator==(const PositionScore&) const = default;
};

// The side's expected score, 0 (lost) to 1 (won), from its value: a logistic
// curve of the centipawns; a mate is 0 or 1.
double ExpectedScore(const PositionScore& score);

enum class MoveClass { Best, Good, Inaccuracy, Mistake, Blunder };

// A move by the drop in the mover's expected score from the best value of the
// position before it to the value after it: 0.05 or more an inaccuracy, 0.10
// a mistake, 0.15 a blunder; the engine's own choice is Best.
MoveClass ClassifyMove(const PositionScore& bestForMover, const PositionScore& afterForMover, bool playedBest);

// The drop itself, never below 0.
double ExpectedScoreDrop(const PositionScore& bestForMover, const PositionScore& afterForMover);
// 0 to 100 for one move: 100 for no drop, falling off steeply with it.
double MoveAccuracy(double drop);

// "$6", "$2", "$4" for an inaccuracy, a mistake and a blunder; "" otherwise.
const char* MoveClassNag(MoveClass moveClass);
// "best", "good", "inaccuracy", "mistake", "blunder".
const char* MoveClassName(MoveClass moveClass);

// A value from White's side as an evaluation comment writes it, in pawns or
// as a mate: "0.35", "-1.20", "#3", "#-2"; a mate on the board "#0" (White
// mated Black) or "#-0".
std::string EvalText(const PositionScore& whiteView);
