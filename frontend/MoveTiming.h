#pragma once

#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "Engine.h"
#include "EngineThread.h"

// Times the computer's move as the game makes it: on the game's worker
// (EngineThread), one position after another, so the search's tables carry
// over as in a game. The worker times its own search, so the figure does not
// depend on how often the caller polls. Driven by polling because a browser's
// main thread must return between frames. Main thread only.
class MoveTiming {
 public:
  struct Position {
    std::string fen;  // in the engine's form
    std::string name;
  };
  struct Result {
    std::string name;
    std::string move;
    double seconds = 0;
  };

  MoveTiming(std::vector<Position> positions, int depth);

  // Lines "<standard FEN>\t<name>"; empty lines and lines from '#' are skipped.
  static std::vector<Position> ReadPositions(std::istream& in);

  // Takes in a finished move and starts the next; true once every position is done.
  bool Poll();
  const std::vector<Result>& Results() const { return results_; }
  // One line per move, then the median and the mean.
  std::string Report() const;

 private:
  std::vector<Position> positions_;
  int depth_;
  std::vector<Result> results_;
  std::shared_ptr<Engine> engine_;  // the position being timed
  std::shared_ptr<EngineThread> job_;
  std::shared_ptr<double> seconds_;
};
