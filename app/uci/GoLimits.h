#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ChessPieceType.h"

// What a `go` command asks for: a depth, a clock, a move time, a node count,
// an infinite search or a ponder search. Numbers that are not numbers are
// ignored, negative times count as none left.
struct GoLimits {
  std::optional<int> depth;
  std::optional<std::int64_t> moveTime, whiteTime, blackTime, whiteIncrement, blackIncrement, movesToGo, nodes;
  bool infinite = false;
  bool ponder = false;
  std::optional<int> mate;               // moves
  std::vector<std::string> searchMoves;  // the root moves to choose from, as the client wrote them

  static GoLimits Parse(const std::vector<std::string>& words);
  // A search deepened depth by depth under a bound; without one (a plain
  // `go` or `go depth N`) the search is one pass at the depth.
  bool Deepens() const { return moveTime || whiteTime || blackTime || nodes || infinite || ponder || mate; }
};

// When to stop, in milliseconds from the moment the clock starts: no depth is
// begun after `soft`, and the running one is stopped at `hard`.
struct TimeBudget {
  std::int64_t soft = 0;
  std::int64_t hard = 0;
};

// The budget of a move for the side to move, or nothing when the limits set
// no time. A clock keeps a reserve for the time the answer takes to reach the
// client and never spends more than half of what is left on one move.
std::optional<TimeBudget> MoveBudget(const GoLimits& limits, ChessPieceColor side);
