#pragma once

#include <array>
#include <string>
#include <vector>

#include "Board.h"
#include "ChessPieceType.h"
#include "MoveContent.h"

// What each side has taken in this game, from its moves (a promoted piece
// taken counts as what it had become; pieces missing from a set-up position
// were never taken), and its lead: the material on the board (pawn 1, knight
// and bishop 3, rook 5, queen 9), where a promotion counts as it stands.
struct CapturedPieces {
  // By the taker's colour, then by kind (queen, rook, bishop, knight, pawn): how many of the other side's.
  std::array<std::array<int, 5>, 2> taken{};
  int whiteLead = 0;  // White's material less Black's

  static CapturedPieces Of(const Board& board, const std::vector<MoveContent>& moves);
  int Lead(ChessPieceColor side) const { return side == ChessPieceColor::White ? whiteLead : -whiteLead; }
  // The taken pieces as chess figures, pawns first, and the lead when ahead: "♟♟♞ +2".
  std::string Glyphs(ChessPieceColor taker) const;
  // The same in words: "White has captured: 2 pawns, knight; White is 2 ahead".
  std::string Words(ChessPieceColor taker) const;
};
