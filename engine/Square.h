#pragma once

#include <cassert>
#include <type_traits>

#include "Piece.h"

// What a square holds: a piece, or nothing. Reads like an optional piece, but
// only the board changes it (it keeps a mask of occupied squares), and it is
// trivially copyable, so that a board copies its squares in one block.
class PieceSlot {
 public:
  PieceSlot() = default;
  PieceSlot(const ::Piece& piece) : piece_(piece), occupied_(true) {}  // NOLINT: like an optional

  bool has_value() const { return occupied_; }
  explicit operator bool() const { return occupied_; }

  ::Piece& operator*() { return assert(occupied_), piece_; }
  const ::Piece& operator*() const { return assert(occupied_), piece_; }
  ::Piece* operator->() { return assert(occupied_), &piece_; }
  const ::Piece* operator->() const { return assert(occupied_), &piece_; }

 private:
  // Only the board changes what stands on its squares: it keeps a mask of them.
  friend class Board;
  ::Piece& emplace(const ::Piece& piece) {
    piece_ = piece;
    occupied_ = true;
    return piece_;
  }
  void reset() { occupied_ = false; }

  ::Piece piece_;
  bool occupied_ = false;
};

// One of the 64 slots of a board; an empty square holds no piece.
struct Square {
  PieceSlot Piece;

  Square() = default;
  // Stores a new copy of the piece, never the piece itself.
  explicit Square(const ::Piece& piece) : Piece(::Piece::NewBoardCopy(piece)) {}
};

static_assert(std::is_trivially_copyable_v<Square>, "boards copy their squares whole");
