/*
 * Detects mate and stalemate by playing each listed move of the side to move on a copy of the
 * board and reading the copy's check flags, then comparing the result with the check flags of the
 * board itself.
 */
#include "AttackTest.h"
#include "Board.h"
#include "Search.h"

bool Search::SearchForMate(ChessPieceColor movingSide, Board& examineBoard, bool& blackMate, bool& whiteMate,
                           bool& staleMate) {
  bool blackCanEscape = false;
  bool whiteCanEscape = false;

  for (int s = 0; s < 64; ++s) {
    const auto& slot = examineBoard.Squares[s].Piece;
    if (!slot || slot->PieceColor != movingSide) continue;
    for (std::uint8_t target : slot->ValidMoves) {
      // Only the check flags of the trial count.
      Board trial = examineBoard.FastCopy();
      AttackTest::MakeMove(examineBoard, static_cast<std::uint8_t>(s), target, trial);
      // A Black move that leaves Black in check is illegal, so it is dropped before it can count
      // for White either.
      if (!trial.BlackCheck)
        blackCanEscape = true;
      else if (movingSide == ChessPieceColor::Black)
        continue;
      if (!trial.WhiteCheck) whiteCanEscape = true;
    }
  }

  if (!blackCanEscape) {
    if (examineBoard.BlackCheck) {
      blackMate = true;
      return true;
    }
    // Without check, the lack of a legal move is stalemate only on Black's own turn, and not when
    // White is already marked as mated.
    if (movingSide == ChessPieceColor::Black && !examineBoard.WhiteMate) {
      staleMate = true;
      return true;
    }
  }
  if (!whiteCanEscape) {
    if (examineBoard.WhiteCheck) {
      whiteMate = true;
      return true;
    }
    if (movingSide == ChessPieceColor::White && !examineBoard.BlackMate) {
      staleMate = true;
      return true;
    }
  }
  return false;
}
