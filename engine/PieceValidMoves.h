#pragma once

#include <cstdint>
#include <vector>

class Board;
class Piece;

// Fills every piece's valid moves, both attack boards, the attacked and defended
// sums, the king squares and check flags, castling rights and the endgame phase.
// The moves ignore pins and checks (the king excepted): callers make a move on a
// copy, regenerate there and drop it when the mover's own check flag is set.
//
// Preconditions: the move tables are built, the board's attack boards are all
// false (every constructor and FastCopy gives fresh ones), and each colour has
// exactly one king. The generator only ever adds to attack boards and sums.
class PieceValidMoves {
 public:
  static void GenerateValidMoves(Board& board);
  // A board with this many pieces or fewer is in its endgame phase.
  static constexpr int EndGamePieces = 9;

  // One target of a king, queen, rook, bishop or knight; true when the square
  // was empty, so a sliding piece may go on.
  static bool AnalyzeMove(Board& board, std::uint8_t dstPos, Piece& pcMoving);
  static void AnalyzeMovePawn(Board& board, std::uint8_t dstPos, Piece& pcMoving);
  static void CheckValidMovesPawn(const std::vector<std::uint8_t>& moves, Piece& pcMoving, std::uint8_t srcPosition,
                                  Board& board, std::uint8_t count);
  static void GenerateValidMovesKing(Piece* piece, Board& board, std::uint8_t srcPosition);
  static void GenerateValidMovesKingCastle(Board& board, Piece* king);
};
