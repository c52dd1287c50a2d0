#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Move.h"

namespace strong {

enum Bound : std::uint8_t { BoundNone = 0, BoundUpper = 1, BoundLower = 2, BoundExact = 3 };

struct TTEntry {
  std::uint32_t key = 0;  // the upper half of the position's key
  Move move = NoMove;
  std::int16_t score = 0;
  std::int16_t eval = 0;
  std::uint8_t depth = 0;
  std::uint8_t ageBound = 0;  // age in the upper six bits, bound in the lower two
  Bound bound() const { return static_cast<Bound>(ageBound & 3); }
  int age() const { return ageBound >> 2; }
};

// The transposition table: buckets of four entries, one cache line each. A
// new search ages the entries instead of clearing them; the least deep, oldest
// entry of a bucket gives way.
class TranspositionTable {
 public:
  explicit TranspositionTable(std::size_t megabytes = 16);
  // Sizes it anew (cleared), at least 1 MB; every page is touched here, not
  // during the first search.
  void Resize(std::size_t megabytes);
  void Clear();
  void NewSearch() { age_ = static_cast<std::uint8_t>((age_ + 1) & 63); }

  // The entry for a key, or nullptr.
  const TTEntry* Probe(std::uint64_t key) const;
  void Store(std::uint64_t key, Move move, int score, int eval, int depth, Bound bound);
  void Prefetch(std::uint64_t key) const { __builtin_prefetch(&buckets_[Index(key)]); }
  // Permille of a sample of entries written by this search.
  int Hashfull() const;
  std::size_t Megabytes() const { return megabytes_; }

 private:
  struct alignas(64) Bucket {
    TTEntry entries[4];
    char pad[64 - 4 * sizeof(TTEntry)];
  };
  std::size_t Index(std::uint64_t key) const { return static_cast<std::size_t>(key & mask_); }

  std::unique_ptr<Bucket[]> buckets_;
  std::uint64_t mask_ = 0;
  std::size_t megabytes_ = 0;
  std::uint8_t age_ = 0;
};

}  // namespace strong
