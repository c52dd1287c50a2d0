#pragma once

#include <cassert>
#include <type_traits>

#include "Piece.h"

// What a square holds: a piece, or nothing (a blank piece, of no kind, which
// the board never places). Reads like an optional piece, but only the board
// changes it (it keeps a mask of occupied squares), and it is trivially
// copyable, so that a board copies its squares in one block.
class PieceSlot {
 public:
  PieceSlot() = default;
  PieceSlot(const ::Piece& piece) : piece_(piece) { assert(has_value()); }  // NOLINT: like an optional
  explicit PieceSlot(::Piece::Uninitialised) : piece_(::Piece::Uninitialised{}) {}

  bool has_value() const { return piece_.PieceType != ChessPieceType::None; }
  explicit operator bool() const { return has_value(); }

  ::Piece& operator*() { return assert(has_value()), piece_; }
  const ::Piece& operator*() const { return assert(has_value()), piece_; }
  ::Piece* operator->() { return assert(has_value()), &piece_; }
  const ::Piece* operator->() const { return assert(has_value()), &piece_; }

 private:
  // Only the board changes what stands on its squares: it keeps a mask of them.
  friend class Board;
  ::Piece& emplace(const ::Piece& piece) {
    assert(piece.PieceType != ChessPieceType::None);
    piece_ = piece;
    return piece_;
  }
  void reset() { piece_.PieceType = ChessPieceType::None; }

  ::Piece piece_;
};

// One of the 64 slots of a board; an empty square holds no piece.
struct Square {
  PieceSlot Piece;

  Square() = default;
  // Stores a new copy of the piece, never the piece itself.
  explicit Square(const ::Piece& piece) : Piece(::Piece::NewBoardCopy(piece)) {}
  explicit Square(::Piece::Uninitialised) : Piece(::Piece::Uninitialised{}) {}
};

static_assert(std::is_trivially_copyable_v<Square>, "boards copy their squares whole");
