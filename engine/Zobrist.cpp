#include "Zobrist.h"

#include <cstdlib>
#include <type_traits>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define POCKET_HUGE_PAGE_TABLES 1
#include <sys/mman.h>
#endif

#include "Board.h"
#include "MoveContent.h"

Zobrist::TableEntry* Zobrist::TranpositionTable = nullptr;
Zobrist::TableEntryEval* Zobrist::TranpositionTableEval = nullptr;
std::uint64_t Zobrist::MaxSize = DefaultSize;
bool Zobrist::Intitated = false;
std::int32_t Zobrist::ZorbistNodesFound = 0;
bool Zobrist::markedAncient_ = false;

namespace {

bool IsPieceKind(ChessPieceType type) {
  return static_cast<int>(type) >= static_cast<int>(ChessPieceType::King) &&
         static_cast<int>(type) <= static_cast<int>(ChessPieceType::Pawn);
}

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
  auto* table = static_cast<Entry*>(std::calloc(slots, sizeof(Entry)));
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

void Zobrist::CountHit() {
  ZorbistNodesFound = static_cast<std::int32_t>(static_cast<std::uint32_t>(ZorbistNodesFound) + 1u);
}

void Zobrist::InitiateZobristTable() {
  if (Intitated) return;
  MaxSize = DefaultSize;
  ZorbistNodesFound = 0;
  TranpositionTable = AllocateZeroedTable<TableEntry>(MaxSize);
  TranpositionTableEval = AllocateZeroedTable<TableEntryEval>(MaxSize);
  Intitated = true;
}

std::uint64_t Zobrist::GetHashResult(int position, ChessPieceType pieceType, ChessPieceColor pieceColor,
                                     std::uint64_t hash) {
  if (!IsPieceKind(pieceType)) return hash;
  return hash ^ PieceKey(pieceColor, pieceType, position);
}

std::uint64_t Zobrist::CalculateZobristHash(const Board& board) {
  std::uint64_t hash = 0;
  for (int s = 0; s < 64; ++s) {
    const auto& piece = board.Squares[s].Piece;
    if (piece) hash = GetHashResult(s, piece->PieceType, piece->PieceColor, hash);
  }
  hash ^= ZobristTable[board.WhoseMove == ChessPieceColor::White ? WhiteToMoveKey : BlackToMoveKey];
  if (board.WhiteCastled) hash ^= ZobristTable[WhiteCastledKey];
  if (board.BlackCastled) hash ^= ZobristTable[BlackCastledKey];
  return hash;
}

std::uint64_t Zobrist::UpdateZobristHash(std::uint64_t hash, const MoveContent& move, ChessPieceColor /*whosMove*/,
                                         bool pawnPromote) {
  const PieceMoving& primary = move.MovingPiecePrimary;
  hash = GetHashResult(primary.SrcPosition, primary.PieceType, primary.PieceColor, hash);

  const PieceMoving& rook = move.MovingPieceSecondary;
  if (rook.PieceType != ChessPieceType::None) {
    hash = GetHashResult(rook.SrcPosition, rook.PieceType, rook.PieceColor, hash);
    hash = GetHashResult(rook.DstPosition, rook.PieceType, rook.PieceColor, hash);
    hash ^= ZobristTable[rook.PieceColor == ChessPieceColor::White ? WhiteCastledKey : BlackCastledKey];
  }

  const PieceTaken& taken = move.TakenPiece;
  if (taken.PieceType != ChessPieceType::None)
    hash = GetHashResult(taken.Position, taken.PieceType, taken.PieceColor, hash);

  // Every promotion is keyed as a queen, whatever the pawn became.
  const ChessPieceType arrived = pawnPromote ? ChessPieceType::Queen : primary.PieceType;
  hash = GetHashResult(primary.DstPosition, arrived, primary.PieceColor, hash);

  // Both side keys: swaps the side that was to move for the other.
  return hash ^ ZobristTable[WhiteToMoveKey] ^ ZobristTable[BlackToMoveKey];
}

std::optional<std::int32_t> Zobrist::Search(std::uint64_t hash, std::uint8_t depth, std::int32_t alpha,
                                            std::int32_t beta) {
  const TableEntry& entry = TranpositionTable[Slot(hash)];
  if (entry.Hash != hash || entry.Depth < depth) return std::nullopt;
  if (entry.NodeType == NodeType::Beta && entry.Score < beta) return std::nullopt;
  if (entry.NodeType == NodeType::Alpha && entry.Score > alpha) return std::nullopt;
  CountHit();
  return entry.Score;
}

void Zobrist::AddEntry(std::uint64_t hash, std::uint8_t depth, std::int32_t score, NodeType nodeType) {
  TableEntry& entry = TranpositionTable[Slot(hash)];
  if (!IsAncient(entry.Ancient)) return;
  if (entry.Hash == hash && entry.Depth >= depth) return;
  entry.Hash = hash;
  entry.Score = score;
  entry.Depth = depth;
  entry.NodeType = nodeType;
}

std::optional<std::int32_t> Zobrist::SearchEval(std::uint64_t hash) {
  const TableEntryEval& entry = TranpositionTableEval[Slot(hash)];
  if (entry.Hash != hash) return std::nullopt;
  CountHit();
  return entry.Score;
}

void Zobrist::AddEntryEval(std::uint64_t hash, std::int32_t score) {
  TableEntryEval& entry = TranpositionTableEval[Slot(hash)];
  if (!IsAncient(entry.Ancient)) return;
  entry.Hash = hash;
  entry.Score = score;
}

// Nothing ever makes a slot young again, so after the first call every slot is
// overwritable: one flag says so instead of a pass over four million slots
// before every computer move.
void Zobrist::MarkAncient() { markedAncient_ = true; }

void Zobrist::Clear() {
  if (!Intitated) return;
  FreeTable(TranpositionTable, MaxSize);
  FreeTable(TranpositionTableEval, MaxSize);
  TranpositionTable = AllocateZeroedTable<TableEntry>(MaxSize);
  TranpositionTableEval = AllocateZeroedTable<TableEntryEval>(MaxSize);
  markedAncient_ = false;
}

std::string Zobrist::ToString() {
  std::uint64_t total = 0, exact = 0, alpha = 0, beta = 0, eval = 0;
  for (std::uint64_t i = 0; i < MaxSize; ++i) {
    const TableEntry& entry = TranpositionTable[i];
    if (entry.Hash == 0) continue;
    ++total;
    if (entry.NodeType == NodeType::Exact) ++exact;
    else if (entry.NodeType == NodeType::Alpha) ++alpha;
    else if (entry.NodeType == NodeType::Beta) ++beta;
  }
  for (std::uint64_t i = 0; i < MaxSize; ++i)
    if (TranpositionTableEval[i].Hash != 0) ++eval;
  return "Total: " + std::to_string(total) + " Exact: " + std::to_string(exact) + " Alpha: " + std::to_string(alpha) +
         " Beta: " + std::to_string(beta) + " Eval: " + std::to_string(eval);
}
