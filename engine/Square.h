#pragma once

#include <cassert>
#include <type_traits>

#include "Piece.h"

// What a square holds: a piece, or nothing. Reads like an optional piece, but
// its storage always holds a constructed Piece (a leftover or a blank one when
// the square is empty). That lets the move generator read and write a target
// square's piece without first branching on whether there is one, and keeps
// the whole board trivially copyable.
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

  // The storage whether or not the square is occupied: for branch-free code that
  // combines what it reads with has_value() and may write to an empty square's
  // leftover piece harmlessly.
  ::Piece& Storage() { return piece_; }
  const ::Piece& Storage() const { return piece_; }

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
