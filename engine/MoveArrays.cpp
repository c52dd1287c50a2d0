/*
 * Computes, once per process, the squares each piece kind can reach from each square of an empty
 * board. Knights and kings are built from single steps, sliding pieces from rays, and pawns by a
 * builder of their own. The queen's and pawns' lists are then copied into fixed-size packed
 * tables, so the packing must come last. Squares are col + row * 8 with row 0 at rank 8, and the
 * order within each list carries through to the order of moves.
 */
#include "MoveArrays.h"

#include <algorithm>
#include <cassert>
#include <mutex>

// These tables stay empty until InitiateChessPieceMotion has run.
MoveSetTable MoveArrays::BishopMoves1, MoveArrays::BishopMoves2, MoveArrays::BishopMoves3, MoveArrays::BishopMoves4;
MoveTotalTable MoveArrays::BishopTotalMoves1, MoveArrays::BishopTotalMoves2, MoveArrays::BishopTotalMoves3,
    MoveArrays::BishopTotalMoves4;
MoveSetTable MoveArrays::BlackPawnMoves, MoveArrays::WhitePawnMoves, MoveArrays::KnightMoves, MoveArrays::KingMoves;
MoveTotalTable MoveArrays::BlackPawnTotalMoves, MoveArrays::WhitePawnTotalMoves, MoveArrays::KnightTotalMoves,
    MoveArrays::KingTotalMoves;
MoveSetTable MoveArrays::QueenMoves1, MoveArrays::QueenMoves2, MoveArrays::QueenMoves3, MoveArrays::QueenMoves4,
    MoveArrays::QueenMoves5, MoveArrays::QueenMoves6, MoveArrays::QueenMoves7, MoveArrays::QueenMoves8;
MoveTotalTable MoveArrays::QueenTotalMoves1, MoveArrays::QueenTotalMoves2, MoveArrays::QueenTotalMoves3,
    MoveArrays::QueenTotalMoves4, MoveArrays::QueenTotalMoves5, MoveArrays::QueenTotalMoves6,
    MoveArrays::QueenTotalMoves7, MoveArrays::QueenTotalMoves8;
MoveSetTable MoveArrays::RookMoves1, MoveArrays::RookMoves2, MoveArrays::RookMoves3, MoveArrays::RookMoves4;
MoveTotalTable MoveArrays::RookTotalMoves1, MoveArrays::RookTotalMoves2, MoveArrays::RookTotalMoves3,
    MoveArrays::RookTotalMoves4;

std::array<SlidingRays, 64> MoveArrays::PackedRays;
std::array<std::array<PackedPawn, 64>, 2> MoveArrays::PackedPawns;

// Set after the last table is written, so a reader that sees true may use them all.
std::atomic<bool> PieceMoves::Initiated{false};

namespace {

// An offset in columns and rows; a positive row leads towards rank 1, so {1, 1} adds 9 to the
// square.
struct Step {
  int col, row;
};

// Column and row are tested apart because a square number alone would wrap: h8 is 7, and one step
// to the right would give 8, which is a7.
bool OnBoard(int col, int row) { return col >= 0 && col < 8 && row >= 0 && row < 8; }

void Store(MoveSetTable& lists, MoveTotalTable& totals, int square, std::vector<std::uint8_t> moves) {
  // The size is read first, since the next line moves the vector away.
  totals[square] = static_cast<std::uint8_t>(moves.size());
  lists[square] = PieceMoveSet(std::move(moves));
}

// Squares are visited column by column, rows 0..7 within each column.
template <typename Build>
void ForEverySquare(Build build) {
  // Each square's list is built on its own, so the order of visits does not affect the tables.
  for (int col = 0; col < 8; ++col)
    for (int row = 0; row < 8; ++row) build(col, row, col + row * 8);
}

// Takes each step once and keeps those that stay on the board, in the order of `steps`. A knight
// on square 0 keeps {2, 1} and {1, 2}, giving 10 and 17.
void SetJumps(MoveSetTable& lists, MoveTotalTable& totals, const Step (&steps)[8]) {
  ForEverySquare([&](int col, int row, int square) {
    std::vector<std::uint8_t> moves;
    for (const Step& step : steps)
      if (OnBoard(col + step.col, row + step.row))
        moves.push_back(static_cast<std::uint8_t>(col + step.col + (row + step.row) * 8));
    Store(lists, totals, square, std::move(moves));
  });
}

// Repeats one step until it leaves the board, so the nearest square comes first and a reader can
// stop at the first blocker. From square 0, {1, 1} gives 9, 18 and so on to 63: seven squares, the
// longest a ray can be.
void SetRay(MoveSetTable& lists, MoveTotalTable& totals, Step step) {
  ForEverySquare([&](int col, int row, int square) {
    std::vector<std::uint8_t> moves;
    for (int c = col + step.col, r = row + step.row; OnBoard(c, r); c += step.col, r += step.row)
      moves.push_back(static_cast<std::uint8_t>(c + r * 8));
    Store(lists, totals, square, std::move(moves));
  });
}

// Captures first (towards the h-file, then the a-file), then the advances.
void SetPawns(MoveSetTable& lists, MoveTotalTable& totals, int forward, int doubleStepRow) {
  // Pawns do not stand on the end ranks, so those squares keep empty lists and zero totals.
  for (int square = 8; square <= 55; ++square) {
    const int col = square % 8, row = square / 8;
    std::vector<std::uint8_t> moves;
    // `forward` is -1 for White and 1 for Black. A White pawn on 52 (e2) gets 45, 43, 44 and, from
    // its starting row, 36. Those four are the most a pawn can have, and PackedPawn has room for
    // exactly four.
    if (col != 7) moves.push_back(static_cast<std::uint8_t>(square + forward * 8 + 1));
    if (col != 0) moves.push_back(static_cast<std::uint8_t>(square + forward * 8 - 1));
    moves.push_back(static_cast<std::uint8_t>(square + forward * 8));
    if (row == doubleStepRow) moves.push_back(static_cast<std::uint8_t>(square + forward * 16));
    Store(lists, totals, square, std::move(moves));
  }
}

// A list into a packed entry's fixed array; returns its length.
template <std::size_t N>
std::uint8_t Pack(const std::vector<std::uint8_t>& moves, std::array<std::uint8_t, N>& targets) {
  assert(moves.size() <= N);
  // Unused places become 0, which is also the number of a real square, so readers must go by the
  // returned length.
  targets = {};
  std::copy(moves.begin(), moves.end(), targets.begin());
  return static_cast<std::uint8_t>(moves.size());
}

// The order of these steps fixes which numbered table holds which direction: +8, -8, -1, +1 here
// and +9, +7, -7, -9 for the bishop. Changing it changes the order of generated moves.
constexpr Step kRookSteps[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
constexpr Step kBishopSteps[4] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

}  // namespace

void PieceMoves::InitiateChessPieceMotion() {
  // The acquire load pairs with the release store below: a thread that sees true also sees the
  // finished tables, without entering call_once.
  if (Initiated.load(std::memory_order_acquire)) return;
  static std::once_flag built;
  // A thread that arrives while another is building waits here until the tables are complete.
  std::call_once(built, [] {
    SetMovesWhitePawn();
    SetMovesBlackPawn();
    SetMovesKnight();
    SetMovesBishop();
    SetMovesRook();
    SetMovesQueen();
    SetMovesKing();
    // The two packers copy from the queen's and pawns' lists, so these must already be built.
    PackRays();
    PackPawns();
    Initiated.store(true, std::memory_order_release);
  });
}

// White moves towards lower rows and may step twice from row 6, which is rank 2.
void PieceMoves::SetMovesWhitePawn() { SetPawns(MoveArrays::WhitePawnMoves, MoveArrays::WhitePawnTotalMoves, -1, 6); }

// Black moves towards higher rows and may step twice from row 1, which is rank 7.
void PieceMoves::SetMovesBlackPawn() { SetPawns(MoveArrays::BlackPawnMoves, MoveArrays::BlackPawnTotalMoves, 1, 1); }

void PieceMoves::SetMovesKnight() {
  // The order of the jumps is the order of the targets in each list.
  static constexpr Step jumps[8] = {{2, -1}, {-2, 1}, {-2, -1}, {2, 1}, {-1, 2}, {1, -2}, {-1, -2}, {1, 2}};
  SetJumps(MoveArrays::KnightMoves, MoveArrays::KnightTotalMoves, jumps);
}

void PieceMoves::SetMovesBishop() {
  SetRay(MoveArrays::BishopMoves1, MoveArrays::BishopTotalMoves1, kBishopSteps[0]);
  SetRay(MoveArrays::BishopMoves2, MoveArrays::BishopTotalMoves2, kBishopSteps[1]);
  SetRay(MoveArrays::BishopMoves3, MoveArrays::BishopTotalMoves3, kBishopSteps[2]);
  SetRay(MoveArrays::BishopMoves4, MoveArrays::BishopTotalMoves4, kBishopSteps[3]);
}

void PieceMoves::SetMovesRook() {
  SetRay(MoveArrays::RookMoves1, MoveArrays::RookTotalMoves1, kRookSteps[0]);
  SetRay(MoveArrays::RookMoves2, MoveArrays::RookTotalMoves2, kRookSteps[1]);
  SetRay(MoveArrays::RookMoves3, MoveArrays::RookTotalMoves3, kRookSteps[2]);
  SetRay(MoveArrays::RookMoves4, MoveArrays::RookTotalMoves4, kRookSteps[3]);
}

// Uses the rook's and bishop's own steps in their own order, so the first four lists equal the
// rook's and the last four the bishop's. The packed rays serve all three pieces because of this.
void PieceMoves::SetMovesQueen() {
  // The rook's four directions, then the bishop's four.
  SetRay(MoveArrays::QueenMoves1, MoveArrays::QueenTotalMoves1, kRookSteps[0]);
  SetRay(MoveArrays::QueenMoves2, MoveArrays::QueenTotalMoves2, kRookSteps[1]);
  SetRay(MoveArrays::QueenMoves3, MoveArrays::QueenTotalMoves3, kRookSteps[2]);
  SetRay(MoveArrays::QueenMoves4, MoveArrays::QueenTotalMoves4, kRookSteps[3]);
  SetRay(MoveArrays::QueenMoves5, MoveArrays::QueenTotalMoves5, kBishopSteps[0]);
  SetRay(MoveArrays::QueenMoves6, MoveArrays::QueenTotalMoves6, kBishopSteps[1]);
  SetRay(MoveArrays::QueenMoves7, MoveArrays::QueenTotalMoves7, kBishopSteps[2]);
  SetRay(MoveArrays::QueenMoves8, MoveArrays::QueenTotalMoves8, kBishopSteps[3]);
}

void PieceMoves::SetMovesKing() {
  // The same direction order as the queen's lists. Castling's two-column steps are not in this
  // table.
  static constexpr Step neighbours[8] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  SetJumps(MoveArrays::KingMoves, MoveArrays::KingTotalMoves, neighbours);
}

void PieceMoves::PackRays() {
  using A = MoveArrays;
  // The position in this array becomes the direction index in SlidingRays, so it must follow
  // QueenMoves1..8.
  const MoveSetTable* lists[8] = {&A::QueenMoves1, &A::QueenMoves2, &A::QueenMoves3, &A::QueenMoves4,
                                  &A::QueenMoves5, &A::QueenMoves6, &A::QueenMoves7, &A::QueenMoves8};
  for (int square = 0; square < 64; ++square) {
    SlidingRays& packed = A::PackedRays[square];
    for (int direction = 0; direction < 8; ++direction)
      packed.Totals[direction] = Pack((*lists[direction])[square].Moves, packed.Targets[direction]);
  }
}

void PieceMoves::PackPawns() {
  using A = MoveArrays;
  // White at index 0 and Black at 1, the order in which PackedPawns is indexed.
  const MoveSetTable* lists[2] = {&A::WhitePawnMoves, &A::BlackPawnMoves};
  for (int colour = 0; colour < 2; ++colour) {
    for (int square = 0; square < 64; ++square) {
      const std::vector<std::uint8_t>& moves = (*lists[colour])[square].Moves;
      PackedPawn& packed = A::PackedPawns[colour][square];
      packed.Total = Pack(moves, packed.Targets);
      // A diagonal is a target on another file. SetPawns lists these first, so the count also
      // marks where the advances begin: 2 for a pawn on e2, 1 on the a-file or h-file, 0 on the
      // end ranks.
      packed.Diagonals = static_cast<std::uint8_t>(
          std::count_if(moves.begin(), moves.end(), [square](int target) { return target % 8 != square % 8; }));
    }
  }
}
