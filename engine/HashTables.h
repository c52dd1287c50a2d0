#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The two hash tables of a search, indexed by position key: search results and
// static evaluations. One object per search context; it has no lock, so only
// one search or evaluation may use it at a time.
//
// The slots are allocated by the first MarkAncient: until then nothing may be
// stored, so every probe misses and nothing is written, as with empty slots.
class HashTables {
 public:
  enum class NodeType : std::uint8_t {
    Exact = 0,  // the stored score is the node's value
    Alpha = 1,  // no move raised alpha: the value is at most the score
    Beta = 2,   // a move reached beta: the value is at least the score
  };

  // Fields ordered for packing: 16 bytes a slot.
  struct TableEntry {
    std::uint64_t Hash = 0;
    std::int32_t Score = 0;
    std::uint8_t Depth = 0;
    bool Ancient = false;  // the slot may be overwritten
    HashTables::NodeType NodeType = HashTables::NodeType::Exact;

    TableEntry() = default;
    TableEntry(std::uint64_t hash, std::uint8_t depth, std::int32_t score, HashTables::NodeType nodeType)
        : Hash(hash), Score(score), Depth(depth), NodeType(nodeType) {}
  };

  struct TableEntryEval {
    std::uint64_t Hash = 0;
    std::int32_t Score = 0;  // White's point of view
    bool Ancient = false;

    TableEntryEval() = default;
    TableEntryEval(std::uint64_t hash, std::int32_t score) : Hash(hash), Score(score) {}
  };

  static constexpr std::uint64_t MaxSize = 2000000;

  HashTables() = default;
  ~HashTables();
  HashTables(const HashTables&) = delete;
  HashTables& operator=(const HashTables&) = delete;

  std::optional<std::int32_t> Search(std::uint64_t hash, std::uint8_t depth, std::int32_t alpha, std::int32_t beta);
  void AddEntry(std::uint64_t hash, std::uint8_t depth, std::int32_t score, NodeType nodeType);
  std::optional<std::int32_t> SearchEval(std::uint64_t hash);
  void AddEntryEval(std::uint64_t hash, std::int32_t score);
  // Starts loading both tables' slots for a key, so that the probes a moment
  // later do not wait for memory. Changes nothing.
  void Prefetch(std::uint64_t hash) const {
#if defined(__GNUC__)
    if (entries_ == nullptr) return;
    const std::uint64_t slot = Slot(hash);
    __builtin_prefetch(&entries_[slot]);
    __builtin_prefetch(&evalEntries_[slot]);
#else
    (void)hash;
#endif
  }
  // Marks every slot of both tables as overwritable, in constant time: once
  // marked, a slot stays so for the life of the tables.
  void MarkAncient();
  // Whether a slot may be overwritten: marked itself, or marked by MarkAncient.
  bool IsAncient(bool slotAncient) const { return slotAncient || markedAncient_; }
  // Empties both tables, as newly made ones.
  void Clear();
  // Hits in either table since the tables were made; wraps, never overflows.
  std::int32_t NodesFound() const { return nodesFound_; }
  // Per mille of the first thousand search slots in use.
  int Permille() const;
  // "Total: 12 Exact: 3 Alpha: 7 Beta: 2 Eval: 40"
  std::string ToString() const;
  // The slot a key falls into (the same in both tables).
  static std::uint64_t Slot(std::uint64_t hash) { return hash % MaxSize; }
  // The search slot of a key, or nothing before the tables exist.
  const TableEntry* EntryAt(std::uint64_t hash) const { return entries_ == nullptr ? nullptr : &entries_[Slot(hash)]; }
  // Bytes of the two tables' address space, allocated or not.
  static constexpr std::uint64_t Bytes() { return MaxSize * (sizeof(TableEntry) + sizeof(TableEntryEval)); }
  const void* SearchTableMemory() const { return entries_; }
  const void* EvalTableMemory() const { return evalEntries_; }

 private:
  void CountHit() { nodesFound_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(nodesFound_) + 1u); }
  void Free();

  TableEntry* entries_ = nullptr;
  TableEntryEval* evalEntries_ = nullptr;
  bool markedAncient_ = false;
  std::int32_t nodesFound_ = 0;
};
