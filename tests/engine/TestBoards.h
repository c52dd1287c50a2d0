#pragma once

#include <string>

#include "Board.h"
#include "MoveArrays.h"
#include "PieceValidMoves.h"

constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A board read from FEN with its valid moves generated, as the engine sets one up.
inline Board GeneratedBoard(const std::string& fen) {
  PieceMoves::InitiateChessPieceMotion();
  Board board(fen);
  PieceValidMoves::GenerateValidMoves(board);
  return board;
}

// Plays a move the way the engine's callers do: on a fresh copy, then regenerated.
inline Board Played(Board board, std::uint8_t src, std::uint8_t dst, ChessPieceType promotion = ChessPieceType::Queen) {
  Board after = board.FastCopy();
  Board::MovePiece(after, src, dst, promotion);
  PieceValidMoves::GenerateValidMoves(after);
  return after;
}
