/*
 * Checks the precomputed move tables: their sizes over the whole board, the order inside chosen
 * lists, the packed copies, and what happens when they are built twice or by two threads. The
 * tables are static members of MoveArrays, so the whole process shares them and they must be built
 * before a test reads them. The MoveTables fixture does that for its tests; the last test leaves
 * it to the engines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <thread>

#include "Engine.h"
#include "LegalMoves.h"
#include "MoveArrays.h"

namespace {

using Moves = std::vector<std::uint8_t>;

class MoveTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { PieceMoves::InitiateChessPieceMotion(); }

  // Adds up one table's stored counts and checks each against the length of its list on the way.
  // EXPECT lets the loop go on after a mismatch, so one run reports each wrong square.
  static int Total(const MoveSetTable& lists, const MoveTotalTable& totals) {
    int sum = 0;
    for (int s = 0; s < 64; ++s) {
      EXPECT_EQ(totals[s], lists[s].Moves.size()) << "square " << s;
      sum += totals[s];
    }
    return sum;
  }
};

TEST_F(MoveTables, EntryCountsOverTheBoard) {
  struct Row {
    const char* name;
    const MoveSetTable& lists;
    const MoveTotalTable& totals;
    int entries;
  };
  using A = MoveArrays;
  // The totals can be worked out by hand. In one rook direction a line of eight squares gives 7 +
  // 6 + ... + 0 = 28 entries, and eight lines give 224. One bishop direction gives 28 + 2 * (21 +
  // 15 + 10 + 6 + 3 + 1) = 140. Pawns on ranks 2 to 7 have 48 single steps, 8 double steps and 84
  // diagonals, again 140.
  const Row rows[] = {
      {"knight", A::KnightMoves, A::KnightTotalMoves, 336},
      {"king", A::KingMoves, A::KingTotalMoves, 420},
      {"white pawn", A::WhitePawnMoves, A::WhitePawnTotalMoves, 140},
      {"black pawn", A::BlackPawnMoves, A::BlackPawnTotalMoves, 140},
      {"bishop 1", A::BishopMoves1, A::BishopTotalMoves1, 140},
      {"bishop 2", A::BishopMoves2, A::BishopTotalMoves2, 140},
      {"bishop 3", A::BishopMoves3, A::BishopTotalMoves3, 140},
      {"bishop 4", A::BishopMoves4, A::BishopTotalMoves4, 140},
      {"rook 1", A::RookMoves1, A::RookTotalMoves1, 224},
      {"rook 2", A::RookMoves2, A::RookTotalMoves2, 224},
      {"rook 3", A::RookMoves3, A::RookTotalMoves3, 224},
      {"rook 4", A::RookMoves4, A::RookTotalMoves4, 224},
      {"queen 1", A::QueenMoves1, A::QueenTotalMoves1, 224},
      {"queen 2", A::QueenMoves2, A::QueenTotalMoves2, 224},
      {"queen 3", A::QueenMoves3, A::QueenTotalMoves3, 224},
      {"queen 4", A::QueenMoves4, A::QueenTotalMoves4, 224},
      {"queen 5", A::QueenMoves5, A::QueenTotalMoves5, 140},
      {"queen 6", A::QueenMoves6, A::QueenTotalMoves6, 140},
      {"queen 7", A::QueenMoves7, A::QueenTotalMoves7, 140},
      {"queen 8", A::QueenMoves8, A::QueenTotalMoves8, 140},
  };
  for (const Row& row : rows) EXPECT_EQ(Total(row.lists, row.totals), row.entries) << row.name;
}

TEST_F(MoveTables, ListsInTheirFixedOrders) {
  using A = MoveArrays;
  struct Row {
    const char* name;
    const Moves& moves;
    Moves expected;
  };
  // Rays list the nearest square first, so a walk along one can stop at the first piece in the
  // way. Pawn lists hold the diagonals, then the single step, then the double: 45, 43, 44, 36 for
  // e2, and 41, 40, 32 for a2, which has one diagonal.
  const Row rows[] = {
      {"knight a8", A::KnightMoves[0].Moves, {10, 17}},
      {"knight g1", A::KnightMoves[62].Moves, {52, 47, 45}},
      {"knight e4", A::KnightMoves[36].Moves, {30, 42, 26, 46, 51, 21, 19, 53}},
      {"king a8", A::KingMoves[0].Moves, {8, 1, 9}},
      {"king e1", A::KingMoves[60].Moves, {52, 59, 61, 53, 51}},
      {"white pawn e2", A::WhitePawnMoves[52].Moves, {45, 43, 44, 36}},
      {"white pawn a2", A::WhitePawnMoves[48].Moves, {41, 40, 32}},
      {"black pawn e7", A::BlackPawnMoves[12].Moves, {21, 19, 20, 28}},
      {"black pawn h7", A::BlackPawnMoves[15].Moves, {22, 23, 31}},
      {"rook d4 1", A::RookMoves1[35].Moves, {43, 51, 59}},
      {"rook d4 2", A::RookMoves2[35].Moves, {27, 19, 11, 3}},
      {"rook d4 3", A::RookMoves3[35].Moves, {34, 33, 32}},
      {"rook d4 4", A::RookMoves4[35].Moves, {36, 37, 38, 39}},
      {"bishop d4 1", A::BishopMoves1[35].Moves, {44, 53, 62}},
      {"bishop d4 2", A::BishopMoves2[35].Moves, {42, 49, 56}},
      {"bishop d4 3", A::BishopMoves3[35].Moves, {28, 21, 14, 7}},
      {"bishop d4 4", A::BishopMoves4[35].Moves, {26, 17, 8}},
      {"queen d4 1 = rook 1", A::QueenMoves1[35].Moves, {43, 51, 59}},
      {"queen d4 5 = bishop 1", A::QueenMoves5[35].Moves, {44, 53, 62}},
      {"rook h1 1", A::RookMoves1[63].Moves, {}},
      {"rook h1 4", A::RookMoves4[63].Moves, {}},
  };
  for (const Row& row : rows) EXPECT_EQ(row.moves, row.expected) << row.name;
  EXPECT_EQ(A::RookTotalMoves2[63], 7);
  EXPECT_EQ(A::RookTotalMoves3[63], 7);
  for (int s : {0, 7, 56, 63}) EXPECT_EQ(A::WhitePawnTotalMoves[s] + A::BlackPawnTotalMoves[s], 0) << s;
}

// The generator reads packed copies; a difference would change every piece's
// moves or their order.
TEST_F(MoveTables, PackedCopiesHoldEveryListOfTheRookBishopQueenAndPawnTables) {
  using A = MoveArrays;
  // Rook directions come first and bishop directions second, the same order as the queen's eight
  // tables, so one index d serves the three sets.
  const MoveSetTable* rays[8] = {&A::RookMoves1,   &A::RookMoves2,   &A::RookMoves3,   &A::RookMoves4,
                                 &A::BishopMoves1, &A::BishopMoves2, &A::BishopMoves3, &A::BishopMoves4};
  const MoveSetTable* queen[8] = {&A::QueenMoves1, &A::QueenMoves2, &A::QueenMoves3, &A::QueenMoves4,
                                  &A::QueenMoves5, &A::QueenMoves6, &A::QueenMoves7, &A::QueenMoves8};
  const MoveSetTable* pawns[2] = {&A::WhitePawnMoves, &A::BlackPawnMoves};
  for (int s = 0; s < 64; ++s) {
    for (int d = 0; d < 8; ++d) {
      const SlidingRays& packed = A::PackedRays[s];
      // Totals[d] marks the end of the ray; anything stored after it is not compared.
      const Moves moves(packed.Targets[d].begin(), packed.Targets[d].begin() + packed.Totals[d]);
      EXPECT_EQ(moves, (*queen[d])[s].Moves) << "square " << s << " queen direction " << d + 1;
      EXPECT_EQ(moves, (*rays[d])[s].Moves) << "square " << s << (d < 4 ? " rook " : " bishop ") << d % 4 + 1;
    }
    for (int colour = 0; colour < 2; ++colour) {
      const PackedPawn& packed = A::PackedPawns[colour][s];
      const Moves& moves = (*pawns[colour])[s].Moves;
      EXPECT_EQ(Moves(packed.Targets.begin(), packed.Targets.begin() + packed.Total), moves) << "pawn on " << s;
      // A diagonal is a target on another file than s. For e2 those are 45 and 43, so Diagonals
      // must be 2; for a2 there is only 41, so 1.
      const auto diagonals = std::count_if(moves.begin(), moves.end(), [s](int t) { return t % 8 != s % 8; });
      EXPECT_EQ(packed.Diagonals, diagonals) << "pawn on " << s;
    }
  }
}

TEST_F(MoveTables, SecondBuildChangesNothing) {
  // A copy and not a reference, so it still holds the first build's list after the second call. A
  // build that appended again would leave 16 entries here instead of 8.
  const Moves before = MoveArrays::KnightMoves[36].Moves;
  PieceMoves::InitiateChessPieceMotion();
  EXPECT_TRUE(PieceMoves::Initiated);
  EXPECT_EQ(MoveArrays::KnightMoves[36].Moves, before);
  EXPECT_EQ(MoveArrays::KnightTotalMoves[36], 8);
}

// CTest runs each test in a process of its own, so here the tables are built
// by whichever engine comes first; ThreadSanitizer sees any overlap.
TEST(MoveTablesFirstUse, TwoEnginesMadeAtOnceBothSeeWholeTables) {
  // Each thread writes its own element, and the counts are read after both joins, so the test adds
  // no race of its own.
  std::size_t counts[2] = {};
  auto play = [&counts](int i) {
    Engine engine;
    Board board = engine.GetBoard();
    PieceValidMoves::GenerateValidMoves(board);
    counts[i] = LegalMoves(board).size();
  };
  // Both threads start before either is joined, so their first use of the tables can overlap.
  std::thread first(play, 0), second(play, 1);
  first.join();
  second.join();
  EXPECT_EQ(counts[0], 20u);
  EXPECT_EQ(counts[1], 20u);
}

}  // namespace
