#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Board.h"
#include "LegalMoves.h"

// Short algebraic notation from outside (a PGN file) matched against the legal
// moves of a position, and written for a move not played on the main board.

// A move text's meaning before it is matched: what moves, to where, and the
// hints that single it out. Castling is a king's move of two files.
struct SanMove {
  ChessPieceType Piece = ChessPieceType::Pawn;
  int FromFile = -1;  // 0..7 or -1
  int FromRank = -1;  // row 0..7 (0 = rank 8) or -1
  std::uint8_t Dst = 0;
  ChessPieceType Promotion = ChessPieceType::None;
  int Castle = 0;  // 1 king's side, 2 queen's side, 0 none
};

// The move text read, the trailing "+", "#", "!" and "?" ignored; else why it is
// not a move ("unknown piece letter 'Z'", ...).
struct SanReading {
  std::optional<SanMove> Move;
  std::string Problem;
};
SanReading ReadSan(std::string_view text);

// The one legal move of the side to move that the text names, or why none does
// (not legal, ambiguous, a missing or needless promotion). The board's moves
// must be current.
struct SanMatch {
  std::optional<CoordinateMove> Move;
  std::string Problem;
};
SanMatch MatchSan(Board& board, const SanMove& san);
SanMatch MatchSan(Board& board, std::string_view text);

// The short algebraic text of a legal move of the side to move, with "+" or
// "#", as the game writes it. The board's moves must be current.
std::string SanText(Board& board, const CoordinateMove& move);
