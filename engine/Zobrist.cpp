/*
 * Builds a position's key by XORing one table entry per piece with entries for the side to move
 * and for castling done. XORing an entry a second time removes it. So a key can also be carried
 * across a move by touching only what that move changed.
 */
#include "Zobrist.h"

#include "Board.h"
#include "MoveContent.h"

namespace {

bool IsPieceKind(ChessPieceType type) {
  return static_cast<int>(type) >= static_cast<int>(ChessPieceType::King) &&
         static_cast<int>(type) <= static_cast<int>(ChessPieceType::Pawn);
}

}  // namespace

std::uint64_t Zobrist::GetHashResult(int position, ChessPieceType pieceType, ChessPieceColor pieceColor,
                                     std::uint64_t hash) {
  // A kind outside this range has no block of 64 keys: its index would hit another piece's keys or
  // leave the table.
  if (!IsPieceKind(pieceType)) return hash;
  return hash ^ PieceKey(pieceColor, pieceType, position);
}

std::uint64_t Zobrist::CalculateZobristHash(const Board& board) {
  std::uint64_t hash = 0;
  for (int s = 0; s < 64; ++s) {
    const auto& piece = board.Squares[s].Piece;
    if (piece) hash = GetHashResult(s, piece->PieceType, piece->PieceColor, hash);
  }
  // Exactly one side key goes in, which is what lets the update swap sides by XORing both.
  hash ^= ZobristTable[board.WhoseMove == ChessPieceColor::White ? WhiteToMoveKey : BlackToMoveKey];
  if (board.WhiteCastled) hash ^= ZobristTable[WhiteCastledKey];
  if (board.BlackCastled) hash ^= ZobristTable[BlackCastledKey];
  return hash;
}

std::uint64_t Zobrist::UpdateZobristHash(std::uint64_t hash, const MoveContent& move, ChessPieceColor /*whosMove*/,
                                         bool pawnPromote) {
  const PieceMoving& primary = move.MovingPiecePrimary;
  hash = GetHashResult(primary.SrcPosition, primary.PieceType, primary.PieceColor, hash);

  const PieceMoving& rook = move.MovingPieceSecondary;
  if (rook.PieceType != ChessPieceType::None) {
    hash = GetHashResult(rook.SrcPosition, rook.PieceType, rook.PieceColor, hash);
    hash = GetHashResult(rook.DstPosition, rook.PieceType, rook.PieceColor, hash);
    hash ^= ZobristTable[rook.PieceColor == ChessPieceColor::White ? WhiteCastledKey : BlackCastledKey];
  }

  const PieceTaken& taken = move.TakenPiece;
  if (taken.PieceType != ChessPieceType::None)
    hash = GetHashResult(taken.Position, taken.PieceType, taken.PieceColor, hash);

  // Every promotion is keyed as a queen, whatever the pawn became.
  const ChessPieceType arrived = pawnPromote ? ChessPieceType::Queen : primary.PieceType;
  // A white pawn promoting from 12 to 4: entry 0 + 12 went out above, and the queen's entry 256 +
  // 4 = 260 comes in here.
  hash = GetHashResult(primary.DstPosition, arrived, primary.PieceColor, hash);

  // Both side keys: swaps the side that was to move for the other.
  return hash ^ ZobristTable[WhiteToMoveKey] ^ ZobristTable[BlackToMoveKey];
}
