/*
 * Pins the scores that decide the order in which moves are searched. A FEN becomes a board with
 * generated moves, EvaluateMoves or EvaluateMovesQ turns those into scored Position entries, and
 * ScoreOf picks out one entry by its squares. Killer moves come from a SearchContext local to the
 * test, so none carry over from one test to the next. The sort comparers, the exchange estimate
 * and the depth extension are called directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "InsertionSort.h"
#include "SearchContext.h"
#include "TestBoards.h"

namespace {

// Squares by name: a8 = 0, h1 = 63.
constexpr std::uint8_t Sq(char file, int rank) { return static_cast<std::uint8_t>((file - 'a') + (8 - rank) * 8); }

// Gives an empty optional when the move is not in the list, so a missing move fails the comparison
// instead of passing as a score of 0.
std::optional<std::int32_t> ScoreOf(const std::vector<Search::Position>& moves, std::uint8_t src, std::uint8_t dst) {
  for (const Search::Position& move : moves)
    if (move.SrcPosition == src && move.DstPosition == dst) return move.Score;
  return std::nullopt;
}

// Sets only the two squares of one killer slot. In the tests below the column matches the depth
// passed to EvaluateMoves, while row 2, column 0 serves the capture list.
void SetKiller(SearchContext& context, int row, int column, std::uint8_t src, std::uint8_t dst) {
  context.KillerMove[row][column].SrcPosition = src;
  context.KillerMove[row][column].DstPosition = dst;
}

TEST(MoveOrdering, ScoresCapturesUnmovedPiecesAndCastling) {
  SearchContext context;  // no killers
  struct Case {
    const char* what;
    const char* fen;
    std::uint8_t src, dst;
    bool unmoved;  // mark the mover as not moved yet
    std::int32_t score;
  };
  // The castling rows break down as 1 for the king or 2 for the rook, 10 for not having moved, and
  // 40 added for castling or taken off for another king or rook move while castling is still open:
  // 1 + 10 + 40 = 51, 1 + 10 - 40 = -29, 2 + 10 - 40 = -28.
  const Case cases[] = {
      {"pawn takes knight", "4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", Sq('e', 4), Sq('d', 5), false, 546},
      {"unmoved pawn takes knight", "4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", Sq('e', 4), Sq('d', 5), true, 556},
      {"queen takes pawn", "4k3/8/8/8/8/3p4/8/3QK3 w - - 0 1", Sq('d', 1), Sq('d', 3), false, 101},
      {"unmoved queen takes pawn", "4k3/8/8/8/8/3p4/8/3QK3 w - - 0 1", Sq('d', 1), Sq('d', 3), true, 111},
      {"quiet pawn move", "4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", Sq('e', 4), Sq('e', 5), false, 6},
      // With castling rights the king and rooks have not moved: 10 for that.
      {"uncastled White king steps aside", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", Sq('e', 1), Sq('f', 1), false, -29},
      {"White castles short", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", Sq('e', 1), Sq('g', 1), false, 51},
      {"White castles long", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", Sq('e', 1), Sq('c', 1), false, 51},
      {"uncastled White rook", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", Sq('a', 1), Sq('a', 2), false, -28},
      {"uncastled Black king steps aside", "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", Sq('e', 8), Sq('f', 8), false, -29},
      {"Black castles short", "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", Sq('e', 8), Sq('g', 8), false, 51},
      {"Black castles long", "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", Sq('e', 8), Sq('c', 8), false, 51},
      {"uncastled Black rook", "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", Sq('h', 8), Sq('h', 7), false, -28},
      // No rights in the FEN count as castled: no castling terms.
      {"castled White king", "4k3/8/8/8/8/8/8/R3K2R w - - 0 1", Sq('e', 1), Sq('f', 1), false, 1},
      {"castled White rook", "4k3/8/8/8/8/8/8/R3K2R w - - 0 1", Sq('a', 1), Sq('a', 2), false, 2},
      {"castled Black king", "r3k2r/8/8/8/8/8/8/4K3 b - - 0 1", Sq('e', 8), Sq('f', 8), false, 1},
  };
  for (const Case& c : cases) {
    Board board = GeneratedBoard(c.fen);
    // The flag changes after generation, so the target list stays as the FEN gave it and only the
    // scoring sees the difference: 546 becomes 556.
    if (c.unmoved) board.Squares[c.src].Piece->Moved = false;
    EXPECT_EQ(ScoreOf(Search::EvaluateMoves(context, board, 3), c.src, c.dst), c.score) << c.what;
  }
}

TEST(MoveOrdering, ListsEveryValidMoveInSquareAndStackOrder) {
  SearchContext context;  // no killers
  for (const char* fen : {kStartFen, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 0 1"}) {
    const Board board = GeneratedBoard(fen);
    std::vector<std::pair<int, int>> expected;
    for (int s = 0; s < 64; ++s) {
      const auto& piece = board.Squares[s].Piece;
      // Generation fills the stacks of both colours, so the other side's pieces must be skipped
      // here. The second FEN has Black to move, which tests the filter the other way round.
      if (!piece || piece->PieceColor != board.WhoseMove) continue;
      for (std::uint8_t target : piece->ValidMoves) expected.emplace_back(s, target);
    }
    std::vector<std::pair<int, int>> listed;
    for (const Search::Position& move : Search::EvaluateMoves(context, board, 2)) {
      listed.emplace_back(move.SrcPosition, move.DstPosition);
      EXPECT_TRUE(move.Move.empty());
    }
    // Order matters as well as content: a sort that keeps ties leaves equal scores in this order.
    EXPECT_EQ(listed, expected) << fen;
  }
}

TEST(MoveOrdering, KillersOfTheNodesDepthScore5000WhateverTheyCapture) {
  SearchContext context;  // no killers
  const Board board = GeneratedBoard("4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1");
  SetKiller(context, 0, 3, Sq('e', 4), Sq('d', 5));
  SetKiller(context, 1, 3, Sq('e', 4), Sq('e', 5));
  const auto atThree = Search::EvaluateMoves(context, board, 3);
  // 5000 replaces the usual score and is not added to it, so the capture worth 546 and the quiet
  // move worth 6 come out equal.
  EXPECT_EQ(ScoreOf(atThree, Sq('e', 4), Sq('d', 5)), 5000);
  EXPECT_EQ(ScoreOf(atThree, Sq('e', 4), Sq('e', 5)), 5000);
  EXPECT_EQ(ScoreOf(atThree, Sq('e', 1), Sq('d', 1)), 1);
  const auto atTwo = Search::EvaluateMoves(context, board, 2);  // another depth's killers do not count
  EXPECT_EQ(ScoreOf(atTwo, Sq('e', 4), Sq('d', 5)), 546);
  EXPECT_EQ(ScoreOf(atTwo, Sq('e', 4), Sq('e', 5)), 6);
}

TEST(MoveOrdering, CaptureListHoldsCapturesWithoutBonusesAndItsOwnKiller) {
  SearchContext context;  // no killers
  Board board = GeneratedBoard("4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1");
  board.Squares[Sq('e', 4)].Piece->Moved = false;
  auto captures = Search::EvaluateMovesQ(context, board);
  ASSERT_EQ(captures.size(), 1u);
  EXPECT_EQ(captures[0].SrcPosition, Sq('e', 4));
  EXPECT_EQ(captures[0].DstPosition, Sq('d', 5));
  EXPECT_EQ(captures[0].Score, 546) << "no bonus for an unmoved piece";

  SetKiller(context, 0, 0, Sq('e', 4), Sq('d', 5));  // the search's killers do not apply here
  EXPECT_EQ(Search::EvaluateMovesQ(context, board)[0].Score, 546);
  SetKiller(context, 2, 0, Sq('e', 4), Sq('d', 5));
  EXPECT_EQ(Search::EvaluateMovesQ(context, board)[0].Score, 5000);

  EXPECT_TRUE(Search::EvaluateMovesQ(context, GeneratedBoard("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1")).empty())
      << "no castling terms and no quiet moves";
}

TEST(MoveOrdering, ComparersPutTheHighestScoreFirstAndSortingKeepsTies) {
  EXPECT_LT(Search::Sort(Search::Position{0, 0, 5000, {}}, Search::Position{0, 0, 540, {}}), 0);
  EXPECT_GT(Search::Sort(Search::Position{0, 0, -40, {}}, Search::Position{0, 0, 0, {}}), 0);
  EXPECT_EQ(Search::Sort(Search::Position{0, 0, 7, {}}, Search::Position{1, 1, 7, {}}), 0);
  EXPECT_LT(Search::Sort(Board(5000), Board(540)), 0);
  EXPECT_GT(Search::Sort(Board(-40), Board(0)), 0);
  EXPECT_EQ(Search::Sort(Board(3), Board(3)), 0);

  // The source square serves as a tag to follow equal scores: 4 and 6 share 540, 1 and 5 share 0,
  // and both pairs must come out in the order they went in.
  std::vector<Search::Position> moves = {{1, 0, 0, {}},   {2, 0, 5000, {}}, {3, 0, -40, {}},
                                         {4, 0, 540, {}}, {5, 0, 0, {}},    {6, 0, 540, {}}};
  // Comparing with < 0 makes a tie "not less" in both directions; with <= 0 each of two equal
  // entries would claim to come first.
  InsertionSort(moves.data(), moves.size(),
                [](const Search::Position& a, const Search::Position& b) { return Search::Sort(a, b) < 0; });
  std::vector<std::pair<int, int>> order;
  for (const auto& move : moves) order.emplace_back(move.Score, move.SrcPosition);
  const std::vector<std::pair<int, int>> expected = {{5000, 2}, {540, 4}, {540, 6}, {0, 1}, {0, 5}, {-40, 3}};
  EXPECT_EQ(order, expected);
}

TEST(MoveOrdering, SideToMoveScoreTurnsWhitesScoreForBlack) {
  EXPECT_EQ(Search::SideToMoveScore(120, ChessPieceColor::White), 120);
  EXPECT_EQ(Search::SideToMoveScore(120, ChessPieceColor::Black), -120);
  EXPECT_EQ(Search::SideToMoveScore(-32767, ChessPieceColor::Black), 32767);
}

TEST(MoveOrdering, StaticExchangeComparesAttackWithDefence) {
  struct Case {
    const char* what;
    const char* fen;
    std::uint8_t square;
    std::int32_t value;
  };
  // Each sum is the piece's own weight plus its defence minus the attack on it. Weights run
  // against piece value: a pawn counts 6, a knight 3 and a queen 1, so a pawn attacking a knight
  // gives 3 + 0 - 6 = -3, while a queen attacking a pawn gives 5. An unattacked piece gives 0, not
  // its own weight.
  const Case cases[] = {
      {"knight attacked by a pawn, undefended", "4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", Sq('d', 5), 3 + 0 - 6},
      {"knight attacked by a pawn, defended by a pawn", "4k3/8/4p3/3n4/4P3/8/8/4K3 w - - 0 1", Sq('d', 5), 3 + 6 - 6},
      {"pawn attacked by a queen, undefended", "4k3/8/8/8/8/3p4/8/3QK3 w - - 0 1", Sq('d', 3), 6 + 0 - 1},
      {"unattacked piece", "4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", Sq('e', 4), 0},
      {"empty square", "4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", Sq('a', 4), 0},
  };
  for (const Case& c : cases) {
    const Board board = GeneratedBoard(c.fen);
    EXPECT_EQ(Search::StaticExchangeEvaluation(board.Squares[c.square]), c.value) << c.what;
  }
}

TEST(MoveOrdering, ModifyDepthAddsForFewMovesAndFewPieces) {
  struct Case {
    std::uint8_t depth;
    std::int32_t moves, pieces;
    std::uint8_t result;
  };
  // The rows step across the limits. At depth 4, 10 moves add 2 even with 32 pieces, while 11
  // moves add 1 with 6 pieces and 2 with 5. With 21 moves, 14 pieces add nothing, 13 add 1 and 5
  // add 2. The gains do not pile up: 11 moves with 5 pieces give 6, not 7.
  const Case cases[] = {
      {4, 8, 32, 6},  {4, 10, 32, 6}, {4, 11, 6, 5},  {4, 11, 5, 6},  {4, 15, 10, 5}, {4, 15, 4, 6},
      {4, 20, 6, 5},  {4, 21, 14, 4}, {4, 21, 13, 5}, {4, 21, 6, 5},  {4, 21, 5, 6},  {4, 30, 20, 4},
      {4, 30, 10, 5}, {4, 30, 5, 6},  {2, 20, 32, 3}, {6, 40, 32, 6},
  };
  for (const Case& c : cases) {
    // The message casts the depth to int because a stream prints std::uint8_t as a character.
    EXPECT_EQ(Search::ModifyDepth(c.depth, c.moves, c.pieces), c.result)
        << "depth " << int(c.depth) << ", " << c.moves << " moves, " << c.pieces << " pieces";
  }
}

}  // namespace
