#include "HashTables.h"

#include <cstdlib>
#include <type_traits>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define POCKET_HUGE_PAGE_TABLES 1
#include <sys/mman.h>
#endif

namespace {

// An all-zero slot is a valid empty entry, so the tables come zeroed from the
// system, which hands out zero pages lazily: memory grows only as slots are used.
template <typename Entry>
Entry* AllocateZeroedTable(std::uint64_t slots) {
  static_assert(std::is_trivially_copyable_v<Entry>);
#if defined(POCKET_HUGE_PAGE_TABLES)
  // Every probe lands on a random slot of 32 MB: with small pages nearly each
  // one misses the address cache and walks the page tables first. Large pages
  // are a hint; without them the table is as calloc would give it: zero pages
  // handed out lazily.
  const std::size_t bytes = slots * sizeof(Entry);
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) std::abort();  // the tables are the engine's working memory
  madvise(memory, bytes, MADV_HUGEPAGE);
  return static_cast<Entry*>(memory);
#else
  auto* table = static_cast<Entry*>(std::calloc(static_cast<std::size_t>(slots), sizeof(Entry)));
  if (table == nullptr) std::abort();  // the tables are the engine's working memory
  return table;
#endif
}

template <typename Entry>
void FreeTable(Entry* table, std::uint64_t slots) {
#if defined(POCKET_HUGE_PAGE_TABLES)
  if (table != nullptr) munmap(table, slots * sizeof(Entry));
#else
  (void)slots;
  std::free(table);
#endif
}

}  // namespace

HashTables::~HashTables() { Free(); }

void HashTables::Free() {
  FreeTable(entries_, MaxSize);
  FreeTable(evalEntries_, MaxSize);
  entries_ = nullptr;
  evalEntries_ = nullptr;
}

std::optional<std::int32_t> HashTables::Search(std::uint64_t hash, std::uint8_t depth, std::int32_t alpha,
                                               std::int32_t beta) {
  if (entries_ == nullptr) return std::nullopt;
  const TableEntry& entry = entries_[Slot(hash)];
  if (entry.Hash != hash || entry.Depth < depth) return std::nullopt;
  if (entry.NodeType == NodeType::Beta && entry.Score < beta) return std::nullopt;
  if (entry.NodeType == NodeType::Alpha && entry.Score > alpha) return std::nullopt;
  CountHit();
  return entry.Score;
}

void HashTables::AddEntry(std::uint64_t hash, std::uint8_t depth, std::int32_t score, NodeType nodeType) {
  if (entries_ == nullptr) return;
  TableEntry& entry = entries_[Slot(hash)];
  if (!IsAncient(entry.Ancient)) return;
  if (entry.Hash == hash && entry.Depth >= depth) return;
  entry.Hash = hash;
  entry.Score = score;
  entry.Depth = depth;
  entry.NodeType = nodeType;
}

std::optional<std::int32_t> HashTables::SearchEval(std::uint64_t hash) {
  if (evalEntries_ == nullptr) return std::nullopt;
  const TableEntryEval& entry = evalEntries_[Slot(hash)];
  if (entry.Hash != hash) return std::nullopt;
  CountHit();
  return entry.Score;
}

void HashTables::AddEntryEval(std::uint64_t hash, std::int32_t score) {
  if (evalEntries_ == nullptr) return;
  TableEntryEval& entry = evalEntries_[Slot(hash)];
  if (!IsAncient(entry.Ancient)) return;
  entry.Hash = hash;
  entry.Score = score;
}

// Nothing ever makes a slot young again, so after the first call every slot is
// overwritable: one flag says so instead of a pass over four million slots
// before every computer move. The first call also makes the tables: engines
// that never search (a test's, a replay's) take no memory for them.
void HashTables::MarkAncient() {
  if (entries_ == nullptr) {
    entries_ = AllocateZeroedTable<TableEntry>(MaxSize);
    evalEntries_ = AllocateZeroedTable<TableEntryEval>(MaxSize);
  }
  markedAncient_ = true;
}

void HashTables::Clear() {
  Free();
  markedAncient_ = false;
}

int HashTables::Permille() const {
  if (entries_ == nullptr) return 0;
  int used = 0;
  for (int i = 0; i < 1000; ++i)
    if (entries_[i].Hash != 0) ++used;
  return used;
}

std::string HashTables::ToString() const {
  std::uint64_t total = 0, exact = 0, alpha = 0, beta = 0, eval = 0;
  if (entries_ != nullptr) {
    for (std::uint64_t i = 0; i < MaxSize; ++i) {
      const TableEntry& entry = entries_[i];
      if (entry.Hash == 0) continue;
      ++total;
      if (entry.NodeType == NodeType::Exact)
        ++exact;
      else if (entry.NodeType == NodeType::Alpha)
        ++alpha;
      else if (entry.NodeType == NodeType::Beta)
        ++beta;
    }
    for (std::uint64_t i = 0; i < MaxSize; ++i)
      if (evalEntries_[i].Hash != 0) ++eval;
  }
  return "Total: " + std::to_string(total) + " Exact: " + std::to_string(exact) + " Alpha: " + std::to_string(alpha) +
         " Beta: " + std::to_string(beta) + " Eval: " + std::to_string(eval);
}
