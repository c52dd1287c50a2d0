#pragma once

#include <bit>
#include <cstdint>

#include "Board.h"
#include "Search.h"
#include "SearchContext.h"

// The ordering scores of the search, in its listing order: squares 0 to 63,
// each piece's valid moves last pushed first. One implementation behind both
// the listing that returns Search::Position values and the searches' own
// fixed-capacity lists: emit(src, dst, score) is called once per move.
namespace MoveOrdering {

inline bool IsKiller(const Search::Position& killer, std::uint8_t src, std::uint8_t dst) {
  return killer.SrcPosition == src && killer.DstPosition == dst;
}

// Captures of cheaper by dearer pieces count the victim; a cheaper attacker is
// rewarded by the difference on top.
inline std::int32_t CaptureTerm(const Board& board, const Piece& mover, std::uint8_t dst) {
  const auto& victim = board.Squares[dst].Piece;
  if (!victim) return 0;
  const std::int32_t value = victim->PieceValue;
  return mover.PieceValue < value ? 2 * value - mover.PieceValue : value;
}

// Every valid move of the side to move; depth selects the context's killer column.
template <typename Emit>
void ForEachScoredMove(const SearchContext& context, const Board& board, std::uint8_t depth, Emit&& emit) {
  const ChessPieceColor side = board.WhoseMove;
  const bool hasKillers = depth < Search::KillerDepths;
  const Search::Position& killer0 = context.KillerMove[0][hasKillers ? depth : 0];
  const Search::Position& killer1 = context.KillerMove[1][hasKillers ? depth : 0];
  const bool uncastled = side == ChessPieceColor::White ? !board.WhiteCastled : !board.BlackCastled;
  // The castled squares of the side's king: c1 and g1, or c8 and g8.
  const std::uint8_t castleQueenSide = side == ChessPieceColor::White ? 58 : 2;
  const std::uint8_t castleKingSide = side == ChessPieceColor::White ? 62 : 6;

  for (std::uint64_t pieces = board.OccupiedSquares(); pieces != 0; pieces &= pieces - 1) {
    const auto src = static_cast<std::uint8_t>(std::countr_zero(pieces));
    const Piece& mover = *board.Squares[src].Piece;
    if (mover.PieceColor != side) continue;
    for (std::uint8_t dst : mover.ValidMoves) {
      if (hasKillers && (IsKiller(killer0, src, dst) || IsKiller(killer1, src, dst))) {
        emit(src, dst, std::int32_t{5000});
        continue;
      }
      std::int32_t score = CaptureTerm(board, mover, dst);
      if (!mover.Moved) score += 10;
      score += mover.PieceActionValue;
      if (uncastled) {
        // Moving the rook or the king gives castling up; castling itself is welcome.
        if (mover.PieceType == ChessPieceType::Rook)
          score -= 40;
        else if (mover.PieceType == ChessPieceType::King)
          score += dst == castleQueenSide || dst == castleKingSide ? 40 : -40;
      }
      emit(src, dst, score);
    }
  }
}

// The captures of the side to move (moves onto an occupied square).
template <typename Emit>
void ForEachScoredCapture(const SearchContext& context, const Board& board, Emit&& emit) {
  const ChessPieceColor side = board.WhoseMove;
  const Search::Position& killer = context.KillerMove[2][0];
  for (std::uint64_t pieces = board.OccupiedSquares(); pieces != 0; pieces &= pieces - 1) {
    const auto src = static_cast<std::uint8_t>(std::countr_zero(pieces));
    const Piece& mover = *board.Squares[src].Piece;
    if (mover.PieceColor != side) continue;
    for (std::uint8_t dst : mover.ValidMoves) {
      if (!board.Squares[dst].Piece) continue;
      if (IsKiller(killer, src, dst))
        emit(src, dst, std::int32_t{5000});
      else
        emit(src, dst, CaptureTerm(board, mover, dst) + mover.PieceActionValue);
    }
  }
}

}  // namespace MoveOrdering
