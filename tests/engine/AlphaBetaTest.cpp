/*
 * Runs Search::AlphaBeta and Search::Quiescence directly on small positions and checks values,
 * node counts, lines and killer moves. Searched and StandPat wrap the calls; the SearchContext
 * passed to them carries hash tables and killers from one search to the next. Most tables of cases
 * therefore build a new context for each row, while the tests of killers and draw rules reuse one
 * on purpose.
 */
#include <gtest/gtest.h>

#include "Evaluation.h"
#include "InsertionSort.h"
#include "SearchContext.h"
#include "TestBoards.h"

namespace {

// Squares count from a8 as 0 to h1 as 63, rank by rank downwards: e4 is 4 + (8 - 4) * 8 = 36.
constexpr std::uint8_t Sq(char file, int rank) { return static_cast<std::uint8_t>((file - 'a') + (8 - rank) * 8); }
constexpr std::int32_t kInfinity = Search::RootWindow;

struct Outcome {
  std::int32_t value = 0;
  std::int32_t nodes = 0;
  std::int32_t quiescence = 0;
  Search::PrincipalVariation line;
};

// Counters and line start empty on each call, but the context is the caller's and keeps its
// entries. The default window is the widest, so the value is not cut off at a bound.
Outcome Searched(SearchContext& context, Board& board, int depth, bool extended, std::int32_t alpha = -kInfinity,
                 std::int32_t beta = kInfinity) {
  Outcome outcome;
  outcome.value = Search::AlphaBeta(context, board, static_cast<std::uint8_t>(depth), alpha, beta, outcome.nodes,
                                    outcome.quiescence, outcome.line, extended);
  return outcome;
}

// The stand-pat score: the static score from the side to move's view. (On the
// board itself: a copy would lose the valid moves that the evaluation counts.)
std::int32_t StandPat(SearchContext& context, Board& board) {
  Evaluation::EvaluateBoardScore(context.Tables, board);
  // The board's score is from White's view and is turned round when Black is to move.
  return Search::SideToMoveScore(board.Score, board.WhoseMove);
}

TEST(AlphaBeta, MatesScoreByTheDepthLeftAndStalemateIsADraw) {
  struct Case {
    const char* what;
    const char* fen;
    int depth;
    std::int32_t value;
  };
  // A side mated with d plies left scores -(32767 + d): -32770 at depth 3, -32772 at depth 5. More
  // depth left means a mate nearer the root, so quicker mates score higher. The mates in one start
  // at depth 4 and find the mated side at depth 3, hence +32770.
  const Case cases[] = {
      {"Black mated (smothered)", "6rk/5Npp/8/8/8/8/8/6K1 b - - 0 1", 3, -32770},
      {"White mated (fool's mate)", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", 3, -32770},
      {"White mates in one", "6rk/6pp/8/6N1/8/8/8/6K1 w - - 0 1", 4, 32770},
      {"Black mates in one", "6K1/8/8/8/6n1/8/6PP/6RK b - - 0 1", 4, 32770},
      {"Black mated with more depth left", "6rk/5Npp/8/8/8/8/8/6K1 b - - 0 1", 5, -32772},
      {"Black stalemated", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", 3, 0},
      {"White stalemated", "8/8/8/8/8/6k1/5q2/7K w - - 0 1", 3, 0},
  };
  for (const Case& c : cases) {
    SearchContext context;
    Board board = GeneratedBoard(c.fen);
    EXPECT_EQ(Searched(context, board, c.depth, false).value, c.value) << c.what;
  }
}

TEST(AlphaBeta, TheMoveThatRaisesAlphaHeadsTheLine) {
  SearchContext context;
  Board board = GeneratedBoard("6rk/6pp/8/6N1/8/8/8/6K1 w - - 0 1");
  const Outcome outcome = Searched(context, board, 2, false);
  // The knight's move is mate, so the reply adds nothing and the line has a single entry.
  ASSERT_EQ(outcome.line.Count(), 1);
  EXPECT_EQ(outcome.line[0].SrcPosition, Sq('g', 5));
  EXPECT_EQ(outcome.line[0].DstPosition, Sq('f', 7));
  EXPECT_EQ(outcome.line[0].Score, 0);
  EXPECT_EQ(outcome.line[0].ToString(), "Ng5f7");
}

TEST(AlphaBeta, LineIsLeftAloneWhenNoMoveRaisesAlpha) {
  SearchContext context;
  Board board = GeneratedBoard(kStartFen);
  Outcome outcome;
  // A recognisable entry is put in first, so that any write to the line would show.
  outcome.line.Assign(Sq('e', 2), Sq('e', 4), "e4", Search::PrincipalVariation{});
  // Nothing reaches an alpha of a won game.
  outcome.value =
      Search::AlphaBeta(context, board, 2, 30000, 30001, outcome.nodes, outcome.quiescence, outcome.line, false);
  // No move reaches alpha, and the search returns alpha itself rather than the lower score it
  // found.
  EXPECT_EQ(outcome.value, 30000);
  ASSERT_EQ(outcome.line.Count(), 1);
  EXPECT_EQ(outcome.line[0].Move, "e4");
}

TEST(AlphaBeta, DrawRulesEndANodeBeforeTheTable) {
  const char* fen = "4k3/8/8/8/8/8/3Q4/4K3 w - - 12 40";
  SearchContext context;
  Board stored = GeneratedBoard(fen);
  context.Tables.MarkAncient();
  // The entry's depth of 19 is well beyond the 3 plies searched, and its type is exact, so it can
  // answer the node alone.
  context.Tables.AddEntry(stored.ZobristHash, 19, 1234, HashTables::NodeType::Exact);
  ASSERT_EQ(Searched(context, stored, 3, false).value, 1234) << "the entry answers the position otherwise";

  struct Case {
    const char* what;
    std::uint8_t fiftyMove, repeated;
    std::int32_t value;
  };
  const Case cases[] = {
      {"fifty moves", 50, 0, 0},
      {"more than fifty", 60, 0, 0},
      {"three occurrences", 12, 3, 0},
      {"forty-nine moves and two occurrences", 49, 2, 1234},
  };
  // The rows change only the two counters, so each board still matches the stored entry. A value
  // of 0 then shows that the draw rule came first, and 1234 that 49 moves with two occurrences are
  // not yet a draw.
  for (const Case& c : cases) {
    Board board = GeneratedBoard(fen);
    board.FiftyMove = c.fiftyMove;
    board.RepeatedMove = c.repeated;
    const Outcome outcome = Searched(context, board, 3, false);
    EXPECT_EQ(outcome.value, c.value) << c.what;
    // One node in every row: neither a draw nor a table hit looks at any move.
    EXPECT_EQ(outcome.nodes, 1) << c.what;
    EXPECT_EQ(outcome.quiescence, 0) << c.what;
  }
}

TEST(AlphaBeta, ChecksAtTheHorizonAreSearchedOnePlyDeeper) {
  struct Case {
    const char* what;
    const char* fen;
    bool extended;
    bool deeper;                        // searched a ply deeper rather than by quiescence
    std::optional<std::int32_t> value;  // when known
  };
  // At depth 0 a side in check is searched one ply further. For White this holds even if the line
  // was extended before; for Black only if it was not. The mated rows give -32768, the score of a
  // mate with that one extra ply left.
  const Case cases[] = {
      {"White mated, line already extended", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", true,
       true, -32768},
      {"White mated", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", false, true, -32768},
      {"Black mated", "6rk/5Npp/8/8/8/8/8/6K1 b - - 0 1", false, true, -32768},
      {"Black mated, line already extended", "6rk/5Npp/8/8/8/8/8/6K1 b - - 0 1", true, false, std::nullopt},
      {"White in check, line already extended", "4k3/8/8/8/8/8/4r3/R3K3 w - - 0 1", true, true, std::nullopt},
      {"Black in check, line already extended", "r3k3/4R3/8/8/8/8/8/4K3 b - - 0 1", true, false, std::nullopt},
      {"Black in check", "r3k3/4R3/8/8/8/8/8/4K3 b - - 0 1", false, true, std::nullopt},
      {"no check", kStartFen, false, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SearchContext context;
    Board board = GeneratedBoard(c.fen);
    const Outcome outcome = Searched(context, board, 0, c.extended);
    if (c.deeper) {
      // A mated side has no moves, so only the node itself is counted; otherwise at least one
      // reply must be counted as well.
      EXPECT_GT(outcome.nodes, c.value ? 0 : 1) << c.what;
    } else {
      EXPECT_EQ(outcome.nodes, 1) << c.what;
      EXPECT_GE(outcome.quiescence, 1) << c.what;
      // Quiescence does not report mate, so even the mated Black position must stay above the mate
      // score here.
      EXPECT_GT(outcome.value, -Search::MateScore) << c.what;
    }
    if (c.value) {
      EXPECT_EQ(outcome.value, *c.value) << c.what;
    }
  }
}

TEST(AlphaBeta, CutoffsWriteTheKillerRowsInTurn) {
  SearchContext context;
  // The first move in order reaches a beta far below the position's value.
  const auto firstInOrder = [&context](const Board& board, int depth) {
    // Repeats the search's own ordering to predict its first move. It has to run before the
    // search, because a killer stored by the search changes the scores and with them the order.
    std::vector<Search::Position> moves = Search::EvaluateMoves(context, board, static_cast<std::uint8_t>(depth));
    InsertionSort(moves.data(), moves.size(),
                  [](const Search::Position& a, const Search::Position& b) { return Search::Sort(a, b) < 0; });
    return std::pair<int, int>(moves.front().SrcPosition, moves.front().DstPosition);
  };
  const auto cell = [&context](int row, int column) {
    return std::pair<int, int>(context.KillerMove[row][column].SrcPosition,
                               context.KillerMove[row][column].DstPosition);
  };

  Board start = GeneratedBoard(kStartFen);
  const auto startFirst = firstInOrder(start, 2);
  EXPECT_EQ(Searched(context, start, 2, false, -30001, -30000).value, -30000) << "fail-hard: beta";
  // The column is the depth and the row is given by kIndex, which moves on after each cutoff. This
  // first one goes to row 0, column 2.
  EXPECT_EQ(cell(0, 2), startFirst);
  EXPECT_EQ(context.kIndex, 1);

  // At depth 1 the replies stand pat above their beta: the cutoff is the root's own.
  Board other = GeneratedBoard("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  const auto otherFirst = firstInOrder(other, 1);
  // If both positions had the same first move, the check that row 0 is untouched could not tell
  // the two writes apart.
  ASSERT_NE(otherFirst, startFirst);
  EXPECT_EQ(Searched(context, other, 1, false, -30001, -30000).value, -30000);
  EXPECT_EQ(cell(1, 1), otherFirst);
  EXPECT_EQ(cell(0, 2), startFirst) << "row 0 untouched";
  // The second cutoff brings the index back to 0, so these two rows are overwritten alternately.
  EXPECT_EQ(context.kIndex, 0);

  // The killer now leads the list at its depth.
  bool found = false;
  for (const Search::Position& move : Search::EvaluateMoves(context, other, 1)) {
    if (std::pair<int, int>(move.SrcPosition, move.DstPosition) != otherFirst) continue;
    EXPECT_EQ(move.Score, 5000);
    // Without this flag the test would pass even if the killer were missing from the list.
    found = true;
  }
  EXPECT_TRUE(found);
}

TEST(Quiescence, StandsPatOrSearchesInsufficientlyDefendedCaptures) {
  struct Case {
    const char* what;
    const char* fen;
    std::int32_t alphaOffset, betaOffset;  // the window around the stand-pat score s
    std::int32_t valueOffset;              // the result minus s, when it stands pat
    bool capturesGain;                     // the result is above s instead
  };
  // Offsets are relative to the stand-pat score s. At or above beta the result is beta: a beta of
  // s - 50 gives s - 50. A position without captures returns s even below alpha, but where the
  // only capture takes a defended pawn, an alpha of s + 30 comes back as s + 30. Only the hanging
  // knight lifts the result above s.
  const Case cases[] = {
      {"quiet position below alpha", "4k3/8/8/8/8/8/8/4K2R w - - 0 1", 100, 200, 0, false},
      {"quiet position inside the window", "4k3/8/8/8/8/8/8/4K2R w - - 0 1", -100, 100, 0, false},
      {"stand-pat at beta", "4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", -100, 0, 0, false},
      {"stand-pat above beta", "4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", -100, -50, -50, false},
      {"defended pawn only, alpha below", "4k3/8/4p3/3p4/4P3/8/8/4K3 w - - 0 1", -100, 100, 0, false},
      {"defended pawn only, alpha above", "4k3/8/4p3/3p4/4P3/8/8/4K3 w - - 0 1", 30, 100, 30, false},
      {"knight hangs to a pawn", "4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", -1000, 1000, 0, true},
  };
  for (const Case& c : cases) {
    SearchContext context;
    Board board = GeneratedBoard(c.fen);
    const std::int32_t s = StandPat(context, board);
    std::int32_t nodes = 0;
    const std::int32_t value = Search::Quiescence(context, board, s + c.alphaOffset, s + c.betaOffset, nodes);
    EXPECT_EQ(board.Score, s) << c.what << ": the stand-pat score is kept on the board";
    if (c.capturesGain) {
      EXPECT_GT(value, s) << c.what;
      EXPECT_GT(nodes, 1) << c.what;
    } else {
      EXPECT_EQ(value, s + c.valueOffset) << c.what;
    }
  }
}

TEST(Quiescence, CapturesAreValuedByThePositionAfterThem) {
  SearchContext context;
  Board board = GeneratedBoard("4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1");
  Board after = Played(board, Sq('e', 4), Sq('d', 5));
  Evaluation::EvaluateBoardScore(context.Tables, after);
  std::int32_t nodes = 0;
  // Black's stand-pat score is the negated board score, and negating it again for White gives
  // after.Score itself.
  EXPECT_EQ(Search::Quiescence(context, board, -kInfinity, kInfinity, nodes), after.Score)
      << "Black has no capture after exd5: it stands pat";
  // The starting position and the one after the capture.
  EXPECT_EQ(nodes, 2);
}

TEST(Quiescence, CutoffStoresItsKiller) {
  SearchContext context;
  Board board = GeneratedBoard("4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1");
  const std::int32_t s = StandPat(context, board);
  std::int32_t nodes = 0;
  // Winning the knight is worth far more than the one point between alpha and beta, so the capture
  // cuts off and beta is returned.
  EXPECT_EQ(Search::Quiescence(context, board, s, s + 1, nodes), s + 1);
  // Quiescence keeps its killer in row 2, apart from rows 0 and 1, which the main search fills in
  // turn.
  EXPECT_EQ(context.KillerMove[2][0].SrcPosition, Sq('e', 4));
  EXPECT_EQ(context.KillerMove[2][0].DstPosition, Sq('d', 5));
}

}  // namespace
