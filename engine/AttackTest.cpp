#include "AttackTest.h"

#include <bit>

#include "MoveArrays.h"
#include "PieceValidMoves.h"

namespace {

bool HasKing(const Board& board, std::uint8_t square, ChessPieceColor color) {
  const auto& slot = board.Squares[square].Piece;
  return slot && slot->PieceType == ChessPieceType::King && slot->PieceColor == color;
}

// The first piece along one ray from the square is an enemy of one of the two kinds.
bool RayHits(const Board& board, std::uint64_t occupied, const MoveSetTable& lists, const MoveTotalTable& totals,
             int square, ChessPieceColor enemy, ChessPieceType kind) {
  const std::uint8_t* targets = lists[square].Moves.data();
  const int total = totals[square];
  for (int i = 0; i < total; ++i) {
    const std::uint8_t target = targets[i];
    if (!(occupied >> target & 1)) continue;
    const Piece& piece = *board.Squares[target].Piece;
    return piece.PieceColor == enemy && (piece.PieceType == kind || piece.PieceType == ChessPieceType::Queen);
  }
  return false;
}

// An enemy pawn on `square` (when it is a square pawns move from) whose diagonals exist on its side.
bool PawnHits(const Board& board, std::uint64_t occupied, int square, ChessPieceColor enemy, int excludedColumn) {
  if (square < 8 || square > 55 || square % 8 == excludedColumn || !(occupied >> square & 1)) return false;
  const Piece& piece = *board.Squares[square].Piece;
  return piece.PieceType == ChessPieceType::Pawn && piece.PieceColor == enemy;
}

}  // namespace

bool AttackTest::KingAttacked(const Board& board, std::uint8_t kingSquare, ChessPieceColor kingColor) {
  using A = MoveArrays;
  const std::uint64_t occupied = board.OccupiedSquares();
  const ChessPieceColor enemy = Opposite(kingColor);
  const int k = kingSquare;

  // A white pawn takes towards rank 8 (square - 7 unless on the h-file, square
  // - 9 unless on the a-file); a black one towards rank 1.
  if (enemy == ChessPieceColor::White) {
    if (PawnHits(board, occupied, k + 7, enemy, 7) || PawnHits(board, occupied, k + 9, enemy, 0)) return true;
  } else {
    if (PawnHits(board, occupied, k - 9, enemy, 7) || PawnHits(board, occupied, k - 7, enemy, 0)) return true;
  }

  const std::uint8_t* jumps = A::KnightMoves[k].Moves.data();
  for (int i = 0, total = A::KnightTotalMoves[k]; i < total; ++i) {
    const std::uint8_t target = jumps[i];
    if (!(occupied >> target & 1)) continue;
    const Piece& piece = *board.Squares[target].Piece;
    if (piece.PieceType == ChessPieceType::Knight && piece.PieceColor == enemy) return true;
  }

  constexpr ChessPieceType rook = ChessPieceType::Rook, bishop = ChessPieceType::Bishop;
  return RayHits(board, occupied, A::QueenMoves1, A::QueenTotalMoves1, k, enemy, rook) ||
         RayHits(board, occupied, A::QueenMoves2, A::QueenTotalMoves2, k, enemy, rook) ||
         RayHits(board, occupied, A::QueenMoves3, A::QueenTotalMoves3, k, enemy, rook) ||
         RayHits(board, occupied, A::QueenMoves4, A::QueenTotalMoves4, k, enemy, rook) ||
         RayHits(board, occupied, A::QueenMoves5, A::QueenTotalMoves5, k, enemy, bishop) ||
         RayHits(board, occupied, A::QueenMoves6, A::QueenTotalMoves6, k, enemy, bishop) ||
         RayHits(board, occupied, A::QueenMoves7, A::QueenTotalMoves7, k, enemy, bishop) ||
         RayHits(board, occupied, A::QueenMoves8, A::QueenTotalMoves8, k, enemy, bishop);
}

bool AttackTest::SetCheckFlags(Board& board, std::uint8_t whiteKing, std::uint8_t blackKing) {
  if (!HasKing(board, whiteKing, ChessPieceColor::White) || !HasKing(board, blackKing, ChessPieceColor::Black))
    return false;
  const int columnsApart = whiteKing % 8 - blackKing % 8, rowsApart = whiteKing / 8 - blackKing / 8;
  if (columnsApart >= -1 && columnsApart <= 1 && rowsApart >= -1 && rowsApart <= 1) return false;

  board.WhiteKingPosition = whiteKing;
  board.BlackKingPosition = blackKing;
  board.WhiteCheck = KingAttacked(board, whiteKing, ChessPieceColor::White);
  board.BlackCheck = KingAttacked(board, blackKing, ChessPieceColor::Black);
  if (std::popcount(board.OccupiedSquares()) <= 9) board.EndGamePhase = true;
  return true;
}

bool AttackTest::MakeMove(const Board& board, std::uint8_t src, std::uint8_t dst, Board& child) {
  Board::MovePiece(child, src, dst, ChessPieceType::Queen);
  const auto moved = [src, dst](std::uint8_t king) { return king == src ? dst : king; };
  if (SetCheckFlags(child, moved(board.WhiteKingPosition), moved(board.BlackKingPosition))) return false;
  PieceValidMoves::GenerateValidMoves(child);
  return true;
}
