#pragma once

#include <cstdint>

// The numbers index tables (the Zobrist keys, the square tables), so they are fixed.
// Stored in a byte to keep boards small; the values are those of the game's
// 32-bit enumerations.
enum class ChessPieceType : std::uint8_t {
  King = 0,
  Queen = 1,
  Rook = 2,
  Bishop = 3,
  Knight = 4,
  Pawn = 5,
  None = 6,  // no piece: an empty capture slot, no secondary piece, no promotion
};

// Zero-initialised records read as White.
enum class ChessPieceColor : std::uint8_t {
  White = 0,
  Black = 1,
};

constexpr ChessPieceColor Opposite(ChessPieceColor color) {
  return color == ChessPieceColor::White ? ChessPieceColor::Black : ChessPieceColor::White;
}

const char* ToString(ChessPieceType type);
const char* ToString(ChessPieceColor color);
