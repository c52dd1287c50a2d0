#pragma once

#include "Search.h"
#include "Zobrist.h"

// The search's process-wide state as a fresh process has it: empty hash tables
// that take no entry before the first root search marks them, zero killers.
// Tests that depend on what earlier searches left there start from this.
inline void ForgetSearchState() {
  Zobrist::Clear();
  for (auto& row : Search::KillerMove)
    for (Search::Position& cell : row) cell = Search::Position{};
  Search::kIndex = 0;
}

// Restores the killer table and its row index when it goes out of scope, for
// tests that set killers by hand.
class KillerTableGuard {
 public:
  KillerTableGuard() : killers_(Search::KillerMove), index_(Search::kIndex) {}
  ~KillerTableGuard() {
    Search::KillerMove = killers_;
    Search::kIndex = index_;
  }
  KillerTableGuard(const KillerTableGuard&) = delete;
  KillerTableGuard& operator=(const KillerTableGuard&) = delete;

 private:
  decltype(Search::KillerMove) killers_;
  decltype(Search::kIndex) index_;
};
