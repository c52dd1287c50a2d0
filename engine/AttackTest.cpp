#include "AttackTest.h"

#include <array>
#include <bit>

#include "MoveArrays.h"
#include "PieceValidMoves.h"

namespace {

bool HasKing(const Board& board, std::uint8_t square, ChessPieceColor color) {
  const auto& slot = board.Squares[square].Piece;
  return slot && slot->PieceType == ChessPieceType::King && slot->PieceColor == color;
}

// A direction of travel. Ascending: the indices grow along it, so the nearest
// piece on the ray is the lowest set bit of its mask; else the highest.
struct Ray {
  int columnStep, rowStep;
  bool ascending;
};
constexpr Ray kOrthogonal[4] = {{0, 1, true}, {0, -1, false}, {-1, 0, false}, {1, 0, true}};
constexpr Ray kDiagonal[4] = {{1, 1, true}, {-1, 1, true}, {1, -1, false}, {-1, -1, false}};

// The squares along each of four directions from each square.
using RayMasks = std::array<std::array<std::uint64_t, 64>, 4>;

constexpr RayMasks MasksOf(const Ray (&rays)[4]) {
  RayMasks masks{};
  for (int d = 0; d < 4; ++d)
    for (int square = 0; square < 64; ++square)
      for (int c = square % 8 + rays[d].columnStep, r = square / 8 + rays[d].rowStep;
           c >= 0 && c < 8 && r >= 0 && r < 8; c += rays[d].columnStep, r += rays[d].rowStep)
        masks[d][square] |= std::uint64_t{1} << (c + r * 8);
  return masks;
}
constexpr RayMasks kOrthogonalMasks = MasksOf(kOrthogonal);
constexpr RayMasks kDiagonalMasks = MasksOf(kDiagonal);

// The nearest piece along each of the four rays is an enemy of the kind (or a queen).
bool RaysHit(const Board& board, std::uint64_t occupied, const RayMasks& masks, const Ray (&rays)[4], int square,
             ChessPieceColor enemy, ChessPieceType kind) {
  for (int d = 0; d < 4; ++d) {
    const std::uint64_t blockers = occupied & masks[d][square];
    if (blockers == 0) continue;
    const int nearest = rays[d].ascending ? std::countr_zero(blockers) : 63 - std::countl_zero(blockers);
    const Piece& piece = *board.Squares[nearest].Piece;
    if (piece.PieceColor == enemy && (piece.PieceType == kind || piece.PieceType == ChessPieceType::Queen)) return true;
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

  return RaysHit(board, occupied, kOrthogonalMasks, kOrthogonal, k, enemy, ChessPieceType::Rook) ||
         RaysHit(board, occupied, kDiagonalMasks, kDiagonal, k, enemy, ChessPieceType::Bishop);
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
  if (std::popcount(board.OccupiedSquares()) <= PieceValidMoves::EndGamePieces) board.EndGamePhase = true;
  return true;
}

bool AttackTest::MakeMove(const Board& board, std::uint8_t src, std::uint8_t dst, Board& child) {
  Board::MovePiece(child, src, dst, ChessPieceType::Queen);
  const auto moved = [src, dst](std::uint8_t king) { return king == src ? dst : king; };
  if (SetCheckFlags(child, moved(board.WhiteKingPosition), moved(board.BlackKingPosition))) return false;
  PieceValidMoves::GenerateValidMoves(child);
  return true;
}
