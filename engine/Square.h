#pragma once

#include <optional>

#include "Piece.h"

// One of the 64 slots of a board; an empty square holds no piece.
struct Square {
  std::optional<::Piece> Piece;

  Square() = default;
  // Stores a new copy of the piece, never the piece itself.
  explicit Square(const ::Piece& piece) : Piece(::Piece::NewBoardCopy(piece)) {}
};
