#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Board.h"
#include "PieceValidMoves.h"

// The legality test every caller of the move generator applies: copy the board,
// make the move (a pawn becomes a queen), regenerate on the copy and drop the
// move when the mover's own king is attacked.

struct CoordinateMove {
  std::uint8_t Src = 0;
  std::uint8_t Dst = 0;
  ChessPieceType Promotion = ChessPieceType::None;  // None when the move promotes nothing

  bool operator==(const CoordinateMove&) const = default;
};

// Calls visit(src, dst, after) for every legal move of `mover`, in the
// engine's order (squares 0..63, each piece's stack last-pushed first). `after`
// is the position after the move with its moves generated; visit may move it
// away. The board's valid moves must be current; the board gets fresh attack
// boards. Every child position the engine makes comes from here.
template <typename Visit>
void ForEachLegalMove(Board& board, ChessPieceColor mover, Visit&& visit) {
  for (int s = 0; s < 64; ++s) {
    const auto& piece = board.Squares[s].Piece;
    if (!piece || piece->PieceColor != mover) continue;
    for (std::uint8_t target : piece->ValidMoves) {
      Board after = board.FastCopy();
      Board::MovePiece(after, static_cast<std::uint8_t>(s), target, ChessPieceType::Queen);
      PieceValidMoves::GenerateValidMoves(after);
      if (mover == ChessPieceColor::White ? after.WhiteCheck : after.BlackCheck) continue;
      visit(static_cast<std::uint8_t>(s), target, after);
    }
  }
}

// The same for the side to move.
template <typename Visit>
void ForEachLegalMove(Board& board, Visit&& visit) {
  ForEachLegalMove(board, board.WhoseMove, std::forward<Visit>(visit));
}

// True when a pawn moving from src to dst reaches the first or last rank.
bool IsPromotion(const Board& board, std::uint8_t src, std::uint8_t dst);

// Coordinate text: "e2e4", "e7e8q" (promotion to a queen when a promotion has no letter).
std::string ToCoordinate(const CoordinateMove& move);
// A made move as coordinate text: its squares and the piece a pawn became.
std::string ToCoordinate(const MoveContent& move);
std::optional<CoordinateMove> ParseCoordinate(const std::string& text);

// The legal moves of the side to move as coordinate moves (promotions as queens).
std::vector<CoordinateMove> LegalMoves(Board& board);

// The position after a move, with its moves generated, or nothing when the
// move is not legal (a promotion letter on a move that promotes nothing included).
std::optional<Board> PlayLegalMove(Board& board, const CoordinateMove& move);
