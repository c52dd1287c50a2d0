/*
 * Turns position values into expected scores, and the loss between two of them into a move's
 * class. Both values must be seen from the mover's side, so a value computed for the opponent has
 * to go through Flipped first. MoveAccuracy takes the drop itself, while EvalText works apart from
 * this and expects White's view.
 */
#include "MoveVerdict.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

double ExpectedScore(const PositionScore& score) {
  // Wins reads the sign of Centipawns, not of Mate, so a mate in 0 still tells winner from loser.
  if (score.Mate) return score.Wins() ? 1.0 : 0.0;
  // The slope most game reviews use: +1 pawn is about a 59 % expectation.
  return 1.0 / (1.0 + std::exp(-0.00368208 * score.Centipawns));
}

double ExpectedScoreDrop(const PositionScore& bestForMover, const PositionScore& afterForMover) {
  // The value after the move can exceed the earlier best; that counts as no loss.
  return std::max(0.0, ExpectedScore(bestForMover) - ExpectedScore(afterForMover));
}

MoveClass ClassifyMove(const PositionScore& bestForMover, const PositionScore& afterForMover, bool playedBest) {
  if (playedBest) return MoveClass::Best;
  const double drop = ExpectedScoreDrop(bestForMover, afterForMover);
  // Tested from the largest limit down: a fall from 0.60 to 0.48 is 0.12, a mistake.
  if (drop >= 0.15) return MoveClass::Blunder;
  if (drop >= 0.10) return MoveClass::Mistake;
  if (drop >= 0.05) return MoveClass::Inaccuracy;
  return MoveClass::Good;
}

double MoveAccuracy(double drop) {
  // The drop is a fraction, scaled here to percent: 0.10 gives about 63.6. A drop of 1.0 comes out
  // below zero, hence the clamp.
  const double accuracy = 103.1668 * std::exp(-0.04354 * drop * 100.0) - 3.1669;
  return std::clamp(accuracy, 0.0, 100.0);
}

const char* MoveClassNag(MoveClass moveClass) {
  switch (moveClass) {
    case MoveClass::Inaccuracy: return "$6";
    case MoveClass::Mistake: return "$2";
    case MoveClass::Blunder: return "$4";
    default: return "";
  }
}

const char* MoveClassName(MoveClass moveClass) {
  switch (moveClass) {
    case MoveClass::Best: return "best";
    case MoveClass::Good: return "good";
    case MoveClass::Inaccuracy: return "inaccuracy";
    case MoveClass::Mistake: return "mistake";
    case MoveClass::Blunder: return "blunder";
  }
  return "";
}

std::string EvalText(const PositionScore& whiteView) {
  if (whiteView.Mate) return std::string(whiteView.Wins() ? "#" : "#-") + std::to_string(std::abs(*whiteView.Mate));
  const int cp = whiteView.Centipawns;
  // The sign is written separately because the whole part may be 0: -5 becomes "-0.05".
  const int whole = std::abs(cp) / 100, hundredths = std::abs(cp) % 100;
  return std::string(cp < 0 ? "-" : "") + std::to_string(whole) + "." + (hundredths < 10 ? "0" : "") +
         std::to_string(hundredths);
}
