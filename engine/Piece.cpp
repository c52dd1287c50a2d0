/*
 * Supplies the per-kind constants and the names of pieces. The constructor for a given kind copies
 * its material and action values into the piece, so later reads need no lookup.
 */
#include "Piece.h"

#include "PieceLetters.h"

const char* ToString(ChessPieceType type) {
  switch (type) {
    case ChessPieceType::King: return "King";
    case ChessPieceType::Queen: return "Queen";
    case ChessPieceType::Rook: return "Rook";
    case ChessPieceType::Bishop: return "Bishop";
    case ChessPieceType::Knight: return "Knight";
    case ChessPieceType::Pawn: return "Pawn";
    case ChessPieceType::None: return "None";
  }
  return "None";
}

const char* ToString(ChessPieceColor color) { return color == ChessPieceColor::White ? "White" : "Black"; }

Piece::Piece(ChessPieceType type, ChessPieceColor color) : Piece() {
  PieceType = type;
  PieceColor = color;
  PieceValue = CalculatePieceValue(type);
  PieceActionValue = CalculatePieceActionValue(type);
  // Two is what a knight or a pawn can play in the initial position, where the other kinds have no
  // move.
  LastValidMoveCount = type == ChessPieceType::Knight || type == ChessPieceType::Pawn ? 2 : 0;
  // Makes the stack empty rather than null, which the evaluation tells apart.
  ValidMoves.Create();
}

std::int16_t Piece::CalculatePieceValue(ChessPieceType type) {
  switch (type) {
    // The largest std::int16_t, so sums that include a king need a wider type.
    case ChessPieceType::King: return 32767;
    case ChessPieceType::Queen: return 975;
    case ChessPieceType::Rook: return 500;
    case ChessPieceType::Bishop: return 325;
    case ChessPieceType::Knight: return 320;
    case ChessPieceType::Pawn: return 100;
    default: return 0;
  }
}

std::int16_t Piece::CalculatePieceActionValue(ChessPieceType type) {
  // Opposite to material: a pawn bearing on a square counts most.
  switch (type) {
    case ChessPieceType::King: return 1;
    case ChessPieceType::Queen: return 1;
    case ChessPieceType::Rook: return 2;
    case ChessPieceType::Bishop: return 3;
    case ChessPieceType::Knight: return 3;
    // The pawn code in PieceValidMoves.cpp adds 6 as a literal, so both must change together.
    case ChessPieceType::Pawn: return 6;
    default: return 0;
  }
}

std::string Piece::GetPieceTypeShort(ChessPieceType type) { return std::string(1, PieceLetter(type)); }

std::string Piece::ToString() const {
  // The :: is needed because the member ToString hides the free functions.
  return std::string(::ToString(PieceType)) + " " + ::ToString(PieceColor) + " " + std::to_string(PieceValue) + " " +
         std::to_string(PieceActionValue) + " " + std::to_string(ValidMoves.Count()) + " " +
         std::to_string(AttackedValue) + " " + std::to_string(DefendedValue);
}
