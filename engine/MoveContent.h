#pragma once

#include <cstdint>
#include <string>

#include "ChessPieceType.h"

class Board;

// One piece's displacement within a move.
struct PieceMoving {
  std::uint8_t DstPosition = 0;
  bool Moved = false;  // the piece's Moved flag before this move
  ChessPieceColor PieceColor = ChessPieceColor::White;
  ChessPieceType PieceType = ChessPieceType::None;
  std::uint8_t SrcPosition = 0;

  PieceMoving(ChessPieceColor color, ChessPieceType type, bool moved, std::uint8_t srcPosition,
              std::uint8_t dstPosition)
      : DstPosition(dstPosition), Moved(moved), PieceColor(color), PieceType(type), SrcPosition(srcPosition) {}
  explicit PieceMoving(ChessPieceType type) : PieceType(type) {}
};

// The captured piece. Position is the square it stood on (behind the target for
// an en-passant capture), or the destination when nothing was captured.
struct PieceTaken {
  bool Moved = false;
  ChessPieceColor PieceColor = ChessPieceColor::White;
  ChessPieceType PieceType = ChessPieceType::None;
  std::uint8_t Position = 0;

  PieceTaken(ChessPieceColor color, ChessPieceType type, bool moved, std::uint8_t position)
      : Moved(moved), PieceColor(color), PieceType(type), Position(position) {}
  explicit PieceTaken(ChessPieceType type) : PieceType(type) {}
};

// The record of one move, interpreted against the board it was made on.
class MoveContent {
 public:
  bool EnPassantOccured = false;
  PieceMoving MovingPiecePrimary{ChessPieceType::None};    // for castling: the king
  PieceMoving MovingPieceSecondary{ChessPieceType::None};  // the castling rook, else None
  // None after a move without promotion; a fresh record holds 0 (King), which
  // every reader treats as no promotion.
  ChessPieceType PawnPromotedTo = ChessPieceType::King;
  PieceTaken TakenPiece{ChessPieceType::None};
  // Declared for disambiguation but never used: notation decides it from the
  // other pieces' valid moves.
  bool DoubleRowQueen = false, DoubleColQueen = false, DoubleRowRook = false, DoubleColRook = false,
       DoubleRowKnight = false, DoubleColKnight = false;
  std::string PgnMove;  // short algebraic text, filled lazily; empty until then

  MoveContent() = default;
  // A C++ copy is exact, text included (a move history copied for display
  // keeps its notation). A board's full copy takes its last move with
  // CopyWithoutText: the copy's text is made again on demand.
  static MoveContent CopyWithoutText(const MoveContent& other) {
    MoveContent copy = other;
    copy.PgnMove.clear();
    return copy;
  }
  // Parses coordinate notation ("e2e4{3820}", "e7e8=Q"); throws
  // std::invalid_argument when a file letter is not followed by a digit.
  explicit MoveContent(const std::string& move);

  // Short algebraic notation of this move, which must just have been made on
  // board, before its valid moves are regenerated. Cached in PgnMove.
  const std::string& GeneratePGNString(const Board& board);
  // The plainer search form (Ng1f3); returns the cached text when there is one.
  std::string ToString();

  static std::string GetPgnMove(ChessPieceType type);  // "K".."N", "" for a pawn
  static std::string GetColumnFromInt(int column);     // "a".."h", else "Unknown"
  static int GetIntFromColumn(char column);            // 0..7, else -1
  static ChessPieceType GetPieceType(char c);          // "KQRBN", else None
  static std::uint8_t GetBoardIndex(int col, int row) { return static_cast<std::uint8_t>(col + row * 8); }
};
