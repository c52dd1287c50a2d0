#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ChessPieceType.h"

class Board;
class MoveContent;

// Position keys: the constant random keys and the key of a position, from
// scratch or after a move. The hash tables the keys index are HashTables.
class Zobrist {
 public:
  static constexpr int KeyCount = 781;
  static constexpr int WhiteToMoveKey = 768;
  static constexpr int BlackToMoveKey = 769;
  static constexpr int WhiteCastledKey = 770;
  static constexpr int BlackCastledKey = 771;

  static const std::array<std::uint64_t, KeyCount> ZobristTable;
  static std::uint64_t CalculateZobristHash(const Board& board);
  static std::uint64_t GetHashResult(int position, ChessPieceType pieceType, ChessPieceColor pieceColor,
                                     std::uint64_t hash);
  // The key after a move, from the key before it and the record MovePiece filled.
  static std::uint64_t UpdateZobristHash(std::uint64_t hash, const MoveContent& move, ChessPieceColor whosMove,
                                         bool pawnPromote);

  // Key of a piece of this colour and kind on a square (0..63).
  static std::uint64_t PieceKey(ChessPieceColor color, ChessPieceType type, int square) {
    return ZobristTable[PieceBase(color, type) + square];
  }

 private:
  static constexpr int PieceBase(ChessPieceColor color, ChessPieceType type) {
    // Pawn, knight, bishop, rook, queen, king (the reverse of the enumeration):
    // 64 keys each, White's 384 then Black's.
    return (color == ChessPieceColor::Black ? 384 : 0) + (5 - static_cast<int>(type)) * 64;
  }
};
