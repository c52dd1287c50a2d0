#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine.h"
#include "EngineThread.h"

// Times the computer's move as the game makes it: on the game's worker
// (EngineThread), one position after another, each from a fresh engine. The
// worker times its own search, so the figure does not depend on how often the
// caller polls. Driven by polling because a browser's main thread must return
// between frames. Main thread only.
class MoveTiming {
 public:
  // The game's search to a depth, or the strong search to a node count, so
  // that two builds compare at the same work.
  struct Budget {
    int depth = 5;
    std::int32_t strongNodes = 0;  // above 0: the strong search instead
  };
  struct Position {
    std::string fen;  // in the engine's form
    std::string name;
  };
  struct Result {
    std::string name;
    std::string move;
    double seconds = 0;
    std::int32_t nodes = 0;
    int depth = 0;  // reached
  };

  MoveTiming(std::vector<Position> positions, Budget budget);

  // "5": the game's search at depth 5 (1 to 7); "strong": the strong search to
  // a million nodes, "strong:N" to N (1000 to 100 million); nothing otherwise.
  static std::optional<Budget> ParseBudget(std::string_view text);

  // Lines "<standard FEN>\t<name>"; empty lines and lines from '#' are skipped.
  static std::vector<Position> ReadPositions(std::istream& in);

  // Takes in a finished move and starts the next; true once every position is done.
  bool Poll();
  const std::vector<Result>& Results() const { return results_; }
  // One line per move, then the median and the mean (the strong search's: the
  // nodes and their rate).
  std::string Report() const;

 private:
  std::vector<Position> positions_;
  Budget budget_;
  std::vector<Result> results_;
  std::shared_ptr<Engine> engine_;  // the position being timed
  std::shared_ptr<EngineThread> job_;
  std::shared_ptr<double> seconds_;
};
