/*
 * Adds up one side's bishops and knights, stopping early at a pawn, rook or queen; two minor
 * pieces of either kind are enough.
 */
#include "MatingMaterial.h"

bool HasMatingMaterial(const Board& board, ChessPieceColor side) {
  int minors = 0;
  for (const Square& square : board.Squares) {
    if (!square.Piece.has_value() || square.Piece->PieceColor != side) continue;
    switch (square.Piece->PieceType) {
      case ChessPieceType::King: break;
      case ChessPieceType::Bishop:
      case ChessPieceType::Knight: ++minors; break;
      default: return true;  // a pawn, a rook or a queen
    }
  }
  return minors >= 2;
}
