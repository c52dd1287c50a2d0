#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ChessPieceType.h"

class Board;
class MoveContent;

// Position keys and the two process-wide hash tables: search results and static
// evaluations. The tables have no lock: only one thread uses the engine at a time.
class Zobrist {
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
    Zobrist::NodeType NodeType = Zobrist::NodeType::Exact;

    TableEntry() = default;
    TableEntry(std::uint64_t hash, std::uint8_t depth, std::int32_t score, Zobrist::NodeType nodeType)
        : Hash(hash), Score(score), Depth(depth), NodeType(nodeType) {}
  };

  struct TableEntryEval {
    std::uint64_t Hash = 0;
    std::int32_t Score = 0;  // White's point of view
    bool Ancient = false;

    TableEntryEval() = default;
    TableEntryEval(std::uint64_t hash, std::int32_t score) : Hash(hash), Score(score) {}
  };

  static constexpr int KeyCount = 781;
  static constexpr int WhiteToMoveKey = 768;
  static constexpr int BlackToMoveKey = 769;
  static constexpr int WhiteCastledKey = 770;
  static constexpr int BlackCastledKey = 771;

  static TableEntry* TranpositionTable;
  static TableEntryEval* TranpositionTableEval;
  static const std::array<std::uint64_t, KeyCount> ZobristTable;
  static std::uint64_t MaxSize;
  static bool Intitated;
  static std::int32_t ZorbistNodesFound;  // hits in either table; wraps, never overflows

  // Creates both tables once (2000000 zeroed slots each); never freed.
  static void InitiateZobristTable();
  static std::uint64_t CalculateZobristHash(const Board& board);
  static std::uint64_t GetHashResult(int position, ChessPieceType pieceType, ChessPieceColor pieceColor,
                                     std::uint64_t hash);
  // The key after a move, from the key before it and the record MovePiece filled.
  static std::uint64_t UpdateZobristHash(std::uint64_t hash, const MoveContent& move, ChessPieceColor whosMove,
                                         bool pawnPromote);

  static std::optional<std::int32_t> Search(std::uint64_t hash, std::uint8_t depth, std::int32_t alpha,
                                            std::int32_t beta);
  static void AddEntry(std::uint64_t hash, std::uint8_t depth, std::int32_t score, NodeType nodeType);
  static std::optional<std::int32_t> SearchEval(std::uint64_t hash);
  static void AddEntryEval(std::uint64_t hash, std::int32_t score);
  // Starts loading both tables' slots for a key, so that the probes a moment
  // later do not wait for memory. Changes nothing.
  static void Prefetch(std::uint64_t hash) {
#if defined(__GNUC__)
    if (TranpositionTable == nullptr) return;
    const std::uint64_t slot = Slot(hash);
    __builtin_prefetch(&TranpositionTable[slot]);
    __builtin_prefetch(&TranpositionTableEval[slot]);
#else
    (void)hash;
#endif
  }
  // Marks every slot of both tables as overwritable, in constant time: once
  // marked, a slot stays so for the life of the tables.
  static void MarkAncient();
  // Whether a slot may be overwritten: marked itself, or marked by MarkAncient.
  static bool IsAncient(bool slotAncient) { return slotAncient || markedAncient_; }
  // Empties both tables: a new game of a protocol client starts from the
  // state of a fresh process. The game itself never clears them.
  static void Clear();
  // "Total: 12 Exact: 3 Alpha: 7 Beta: 2 Eval: 40"
  static std::string ToString();

  // Key of a piece of this colour and kind on a square (0..63).
  static std::uint64_t PieceKey(ChessPieceColor color, ChessPieceType type, int square) {
    return ZobristTable[PieceBase(color, type) + square];
  }

 private:
  static bool markedAncient_;
  static constexpr int PieceBase(ChessPieceColor color, ChessPieceType type) {
    // Pawn, knight, bishop, rook, queen, king (the reverse of the enumeration):
    // 64 keys each, White's 384 then Black's.
    return (color == ChessPieceColor::Black ? 384 : 0) + (5 - static_cast<int>(type)) * 64;
  }
  static constexpr std::uint64_t DefaultSize = 2000000;
  // A remainder by a constant is a multiplication; by a variable, a division
  // of tens of cycles, and every node takes several.
  static std::uint64_t Slot(std::uint64_t hash) {
    return MaxSize == DefaultSize ? hash % DefaultSize : hash % MaxSize;
  }
  static void CountHit();
};
