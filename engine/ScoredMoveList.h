#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "InsertionSort.h"

// One candidate move of a search node: four bytes, so that a node's whole list
// sits on the stack.
struct ScoredMove {
  std::int16_t Score = 0;
  std::uint8_t Src = 0;
  std::uint8_t Dst = 0;
};

// The candidate moves of one search node, of fixed capacity so that listing
// them allocates nothing.
class ScoredMoveList {
 public:
  // Room for the valid moves of the positions a game reaches (the most known in
  // any position is 218 legal moves); moves past it are dropped, never written
  // out of bounds.
  static constexpr int Capacity = 256;

  // Ordering scores are at most 5000 (a killer) and captures at most 2 x 975
  // (kings are never captured), so they fit 16 bits; the clamp only guards that.
  void Add(std::uint8_t src, std::uint8_t dst, std::int32_t score) {
    if (count_ >= Capacity) return;
    const std::int32_t narrowed = std::clamp<std::int32_t>(score, std::numeric_limits<std::int16_t>::min(),
                                                           std::numeric_limits<std::int16_t>::max());
    moves_[count_++] = ScoredMove{static_cast<std::int16_t>(narrowed), src, dst};
  }
  int Count() const { return count_; }
  const ScoredMove& operator[](int i) const { return moves_[i]; }
  const ScoredMove* begin() const { return moves_.data(); }
  const ScoredMove* end() const { return moves_.data() + count_; }

  // Highest score first; equal scores keep their listing order.
  void SortByScore() {
    InsertionSort(moves_.data(), static_cast<std::size_t>(count_),
                  [](const ScoredMove& a, const ScoredMove& b) { return a.Score > b.Score; });
  }

 private:
  int count_ = 0;
  std::array<ScoredMove, Capacity> moves_;  // entries past count_ are never read
};
