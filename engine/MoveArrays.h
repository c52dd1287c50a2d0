#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

// The target squares of one piece kind from one square on an empty board.
struct PieceMoveSet {
  std::vector<std::uint8_t> Moves;

  PieceMoveSet() = default;
  explicit PieceMoveSet(std::vector<std::uint8_t> moves) : Moves(std::move(moves)) {}
};

using MoveSetTable = std::array<PieceMoveSet, 64>;
using MoveTotalTable = std::array<std::uint8_t, 64>;

// The queen's eight lists from one square packed into one cache line for the
// move generator, in the order of QueenMoves1..8; the rook's lists are the
// first four, the bishop's the last four.
struct SlidingRays {
  static constexpr int Longest = 7;
  std::array<std::array<std::uint8_t, Longest>, 8> Targets;
  std::array<std::uint8_t, 8> Totals;
};

// A pawn's list from one square packed for the move generator: as in the pawn
// tables, its diagonals first (one or two, none where it has no moves), then
// its advances. Eight bytes, so that finding an entry is a shift.
struct alignas(8) PackedPawn {
  std::array<std::uint8_t, 4> Targets;
  std::uint8_t Diagonals;
  std::uint8_t Total;
};

// Geometry only, built once per process by PieceMoves::InitiateChessPieceMotion
// and read-only afterwards. Sliding pieces have one list per direction, nearest
// square first; the direction order decides the order of each piece's moves.
struct MoveArrays {
  static MoveSetTable BishopMoves1;
  static MoveTotalTable BishopTotalMoves1;  // +9, towards h1
  static MoveSetTable BishopMoves2;
  static MoveTotalTable BishopTotalMoves2;  // +7, towards a1
  static MoveSetTable BishopMoves3;
  static MoveTotalTable BishopTotalMoves3;  // -7, towards h8
  static MoveSetTable BishopMoves4;
  static MoveTotalTable BishopTotalMoves4;  // -9, towards a8
  static MoveSetTable BlackPawnMoves;
  static MoveTotalTable BlackPawnTotalMoves;
  static MoveSetTable WhitePawnMoves;
  static MoveTotalTable WhitePawnTotalMoves;
  static MoveSetTable KnightMoves;
  static MoveTotalTable KnightTotalMoves;
  static MoveSetTable QueenMoves1;
  static MoveTotalTable QueenTotalMoves1;  // +8, towards rank 1
  static MoveSetTable QueenMoves2;
  static MoveTotalTable QueenTotalMoves2;  // -8, towards rank 8
  static MoveSetTable QueenMoves3;
  static MoveTotalTable QueenTotalMoves3;  // -1, towards the a-file
  static MoveSetTable QueenMoves4;
  static MoveTotalTable QueenTotalMoves4;  // +1, towards the h-file
  static MoveSetTable QueenMoves5;
  static MoveTotalTable QueenTotalMoves5;  // +9
  static MoveSetTable QueenMoves6;
  static MoveTotalTable QueenTotalMoves6;  // +7
  static MoveSetTable QueenMoves7;
  static MoveTotalTable QueenTotalMoves7;  // -7
  static MoveSetTable QueenMoves8;
  static MoveTotalTable QueenTotalMoves8;  // -9
  static MoveSetTable RookMoves1;
  static MoveTotalTable RookTotalMoves1;  // +8
  static MoveSetTable RookMoves2;
  static MoveTotalTable RookTotalMoves2;  // -8
  static MoveSetTable RookMoves3;
  static MoveTotalTable RookTotalMoves3;  // -1
  static MoveSetTable RookMoves4;
  static MoveTotalTable RookTotalMoves4;  // +1
  static MoveSetTable KingMoves;
  static MoveTotalTable KingTotalMoves;
  static std::array<SlidingRays, 64> PackedRays;                 // built from the queen's lists
  static std::array<std::array<PackedPawn, 64>, 2> PackedPawns;  // by colour (White first), then square
};

// Builds the move tables.
class PieceMoves {
 public:
  static std::atomic<bool> Initiated;  // the tables are built

  // Builds the tables on the first call; later calls return at once, also on
  // other threads, once the tables are whole (two engines may be made at once).
  static void InitiateChessPieceMotion();
  static std::uint8_t Position(std::uint8_t col, std::uint8_t row) { return static_cast<std::uint8_t>(col + row * 8); }

 private:
  static void SetMovesWhitePawn();
  static void SetMovesBlackPawn();
  static void SetMovesKnight();
  static void SetMovesBishop();
  static void SetMovesRook();
  static void SetMovesQueen();
  static void SetMovesKing();
  static void PackRays();
  static void PackPawns();
};
