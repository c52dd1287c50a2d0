#pragma once

#include <string>
#include <string_view>

#include "Engine.h"

// A move in words for a screen reader, and a move typed as text, for the
// page's accessible mirror.

const char* PieceWord(ChessPieceType type);  // "king" .. "pawn"

// "White plays e4", "Black plays knight takes f6, check", "White plays a8
// promotes to queen, checkmate", "Black castles kingside": the move's short
// algebraic text in words ("+" and "#" are read from `check` and `mate`).
std::string MoveInWords(bool white, std::string_view san, bool check, bool mate);

// A move typed as "e4", "Nf3", "exd5", "Nbd2", "O-O", "e7e8q" or "e8=Q" among
// the legal moves of the side to move: its squares (board indices) and the
// promotion piece's letter ('Q' when a promotion names none). False when the
// text names no legal move, or more than one. Reads the board only.
struct TypedMove {
  int from = -1, to = -1;
  char promotion = 0;  // 'Q', 'R', 'B', 'N' or 0
};
bool ResolveTypedMove(const Engine& engine, std::string_view text, TypedMove& move);
