#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "HashTables.h"
#include "Search.h"

// Everything one engine's searches change as they run: the hash tables, the
// killer moves, the root's piece count, the progress and the last pass's
// result. Each engine owns one and passes it down, so that two engines search
// at once without sharing anything but constant tables; one context serves
// one search at a time. Another thread may only read `progress` and set `stop`.
class SearchContext {
 public:
  HashTables Tables;
  // Rows 0 and 1, column d: the two killers of nodes with d plies left; row 2,
  // column 0: the quiescence search's killer. Kept from search to search.
  // Default-initialised without braces: clang 14 crashes compiling the braced form.
  std::array<std::array<Search::Position, Search::KillerDepths>, 3> KillerMove;
  std::int32_t kIndex = 0;  // the killer row (0 or 1) the next cutoff writes
  // Pieces of both colours on the last root board; the reported depth reads it.
  std::int32_t piecesRemaining = 0;
  // Percent of the root moves the current search has reached.
  std::atomic<std::int32_t> progress{0};
  // Set from any thread to end the running search at once: its nodes return
  // without storing anything, and the root keeps only moves searched whole.
  std::atomic<bool> stop{false};

  // The last full pass that chose a move: its value for the root's side to
  // move, its line from the root move on, and the deepest ply a node reached
  // (quiescence included) since SelDepth was last reset.
  std::int32_t BestScore = 0;
  Search::PrincipalVariation PrincipalLine;
  std::int32_t SelDepth = 0;

  bool Stopped() const { return stop.load(std::memory_order_relaxed); }
};
