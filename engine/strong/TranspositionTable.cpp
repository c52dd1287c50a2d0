/*
 * Stores search results in a power-of-two array of four-entry buckets. The key's low bits choose
 * the bucket and its upper 32 bits are kept to recognise the position, so Store and Probe must
 * split a key alike. An entry whose bound is BoundNone counts as empty. The current age marks what
 * this search wrote, which steers replacement and the fill estimate.
 */
#include "TranspositionTable.h"

#include <algorithm>
#include <cstring>

namespace strong {

TranspositionTable::TranspositionTable(std::size_t megabytes) { Resize(megabytes); }

void TranspositionTable::Resize(std::size_t megabytes) {
  megabytes = std::clamp<std::size_t>(megabytes, 1, std::size_t{1} << 16);
  // The count stays a power of two so that count - 1 works as an index mask: 16 MB of 64-byte
  // buckets gives 262144.
  std::size_t count = 1;
  while (count * 2 * sizeof(Bucket) <= megabytes * 1024 * 1024) count *= 2;
  buckets_ = std::make_unique<Bucket[]>(count);  // value-initialised: every page written
  mask_ = count - 1;
  megabytes_ = megabytes;
  age_ = 0;
}

void TranspositionTable::Clear() {
  std::fill_n(buckets_.get(), mask_ + 1, Bucket{});
  age_ = 0;
}

const TTEntry* TranspositionTable::Probe(std::uint64_t key) const {
  const Bucket& bucket = buckets_[Index(key)];
  const auto check = static_cast<std::uint32_t>(key >> 32);
  for (const TTEntry& e : bucket.entries)
    if (e.key == check && e.bound() != BoundNone) return &e;
  return nullptr;
}

void TranspositionTable::Store(std::uint64_t key, Move move, int score, int eval, int depth, Bound bound) {
  Bucket& bucket = buckets_[Index(key)];
  const auto check = static_cast<std::uint32_t>(key >> 32);
  TTEntry* slot = &bucket.entries[0];
  int worst = 1 << 30;
  for (TTEntry& e : bucket.entries) {
    if (e.key == check || e.bound() == BoundNone) {
      slot = &e;
      break;
    }
    // The mask keeps the gap right when the six-bit age wraps: age 1 against an entry's 62 gives
    // 3.
    const int ageGap = (age_ - e.age()) & 63;
    // Each search of age costs eight plies, so depth 20 from two searches ago is worth 4 and
    // yields before a current depth 5.
    const int value = e.depth - 8 * ageGap;
    if (value < worst) {
      worst = value;
      slot = &e;
    }
  }
  // A shallower result for the same position keeps the deeper one's move at least.
  if (slot->key == check && bound != BoundExact && depth + 3 < slot->depth && slot->age() == age_) {
    if (move != NoMove && slot->move == NoMove) slot->move = move;
    return;
  }
  // A result without a move keeps the one already known for this position.
  if (move == NoMove && slot->key == check) move = slot->move;
  slot->key = check;
  slot->move = move;
  slot->score = static_cast<std::int16_t>(score);
  slot->eval = static_cast<std::int16_t>(eval);
  slot->depth = static_cast<std::uint8_t>(std::clamp(depth, 0, 255));
  slot->ageBound = static_cast<std::uint8_t>((age_ << 2) | bound);
}

int TranspositionTable::Hashfull() const {
  int used = 0;
  const auto buckets = static_cast<std::size_t>(std::min<std::uint64_t>(250, mask_ + 1));
  for (std::size_t i = 0; i < buckets; ++i)
    for (const TTEntry& e : buckets_[i].entries) used += e.bound() != BoundNone && e.age() == age_;
  return static_cast<int>(used * 1000 / (buckets * 4));
}

}  // namespace strong
