/*
 * These tests pin down the search from the root: how root moves are ordered, when the search stops
 * early, what it reports and which move it picks. IterativeSearch is expected to play a forced
 * move at once, then look for a mate in one, and only then start the full search, which writes
 * progress, line and depth. The tests tell these stages apart by planting marker values and
 * checking which ones were overwritten. A SearchContext carries tables from one search to the
 * next, so tests that need a clean start create a new one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Evaluation.h"
#include "LegalMoves.h"
#include "SearchContext.h"
#include "TestBoards.h"

namespace {

// Gives the board index with a8 as 0: h8 is 7 + 0 = 7 and h7 is 7 + 8 = 15.
constexpr std::uint8_t Sq(char file, int rank) { return static_cast<std::uint8_t>((file - 'a') + (8 - rank) * 8); }
constexpr const char* kKiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
constexpr const char* kItalian = "r1bq1rk1/ppp2ppp/2np1n2/2b1p3/2B1P3/2PP1N2/PP3PPP/RNBQ1RK1 w - - 0 8";

// What one root search reports, with sentinels in the values it may leave alone.
struct RootResult {
  MoveContent move;
  std::int32_t nodes = 0;
  std::int32_t quiescence = 0;
  std::string line = "unchanged";
  std::uint8_t reached = 99;
  std::uint8_t rootMoves = 0;
};

// IterativeSearch fills the result through reference parameters, so whatever it does not write
// keeps its marker. Without a record, no earlier position is handed to the search.
RootResult RootSearch(SearchContext& context, Board& board, int depth, const std::vector<OpeningMove>& record = {}) {
  RootResult result;
  result.move = Search::IterativeSearch(context, board, static_cast<std::uint8_t>(depth), result.nodes,
                                        result.quiescence, result.line, result.reached, result.rootMoves, record);
  return result;
}

// Identifies a move by its squares alone, so promotions to different pieces on the same squares
// compare equal.
std::pair<int, int> Squares(const MoveContent& move) {
  return {move.MovingPiecePrimary.SrcPosition, move.MovingPiecePrimary.DstPosition};
}

// The game record entry of a move that led to this position.
OpeningMove RecordLeadingTo(const Board& position) {
  OpeningMove record;
  record.EndingFEN = Board::Fen(true, position);
  return record;
}

TEST(GetSortValidMoves, ListsTheLegalMovesBestForTheOpponentFirstKeepingTies) {
  SearchContext context;
  for (const char* fen : {kStartFen, kKiwipete, "8/8/8/4k3/8/8/8/4K2B w - - 0 1", "r3k3/4R3/8/8/8/8/8/4K3 b - - 0 1"}) {
    Board board = GeneratedBoard(fen);
    std::vector<std::pair<int, int>> legal;  // in listing order
    ForEachLegalMove(board, [&](std::uint8_t src, std::uint8_t dst, Board&) { legal.emplace_back(src, dst); });

    std::vector<Board> children = Search::GetSortValidMoves(context, board).Positions;
    ASSERT_EQ(children.size(), legal.size()) << fen;
    // The scores are saved first because EvaluateBoardScore, called in the loop below, writes a
    // new Score into each child.
    std::vector<std::int32_t> scores;
    for (const Board& child : children) scores.push_back(child.Score);
    int pieces = 0;
    for (int s = 0; s < 64; ++s) pieces += board.Squares[s].Piece ? 1 : 0;
    // GetSortValidMoves also leaves the number of pieces on the board in the context; the start
    // position gives 32.
    EXPECT_EQ(context.piecesRemaining, pieces) << fen;

    std::size_t previousIndex = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
      Board& child = children[i];
      ASSERT_TRUE(child.LastMove.has_value());
      // A move missing from the legal list gives an index equal to legal.size(), which the next
      // assertion catches.
      const auto index =
          static_cast<std::size_t>(std::find(legal.begin(), legal.end(), Squares(*child.LastMove)) - legal.begin());
      ASSERT_LT(index, legal.size()) << fen;
      const std::int32_t score = scores[i];
      Evaluation::EvaluateBoardScore(context.Tables, child);
      // The stored score is seen from the side to move in the child, which is the opponent of the
      // side choosing. Falling scores therefore put the opponent's best positions first.
      EXPECT_EQ(score, Search::SideToMoveScore(child.Score, child.WhoseMove)) << fen;
      if (i > 0) {
        EXPECT_LE(score, scores[i - 1]) << fen;
        if (score == scores[i - 1]) {
          // Equal scores must keep rising listing indexes, so the sort has to be stable. The
          // choice between equal moves depends on this.
          EXPECT_GT(index, previousIndex) << fen << ": ties in listing order";
        }
      }
      previousIndex = index;
    }
  }
}

TEST(IterativeSearch, PlaysAForcedMoveWithoutSearching) {
  SearchContext context;
  Board board = GeneratedBoard("7k/8/8/8/8/8/8/K5R1 b - - 0 1");  // only Kh7
  // The full search would write percentages ending at 100, so a remaining 77 shows that it never
  // started.
  context.progress = 77;
  const RootResult result = RootSearch(context, board, 5);
  EXPECT_EQ(Squares(result.move), std::make_pair(int{Sq('h', 8)}, int{Sq('h', 7)}));
  EXPECT_EQ(result.rootMoves, 1);
  EXPECT_EQ(result.nodes, 0) << "no alpha-beta call";
  EXPECT_EQ(result.quiescence, 0);
  EXPECT_EQ(context.progress, 77);
  EXPECT_EQ(result.line, "unchanged");
  EXPECT_EQ(result.reached, 99);
}

TEST(IterativeSearch, PlaysTheFirstMateInOneInOrderBeforeTheFullSearch) {
  SearchContext context;
  struct Case {
    const char* what;
    const char* fen;
  };
  const Case cases[] = {
      {"smothered mate", "6rk/6pp/8/6N1/8/8/8/6K1 w - - 0 1"},
      {"two back-rank mates", "6k1/5ppp/8/8/8/8/1R6/R5K1 w - - 0 1"},
      {"Black mates", "6K1/8/8/8/6n1/8/6PP/6RK b - - 0 1"},
  };
  for (const Case& c : cases) {
    Board board = GeneratedBoard(c.fen);
    // Repeats the expected choice by hand: walk the sorted children and take the first that is
    // mate. The back-rank position has two mates, Ra8 and Rb8, so the sort order decides which one
    // is right.
    std::optional<std::pair<int, int>> firstMate;
    for (Board& child : Search::GetSortValidMoves(context, board).Positions) {
      bool black = false, white = false, stale = false;
      // The extra test on the two mate flags keeps a stalemate from being taken for a mate.
      if (Search::SearchForMate(child.WhoseMove, child, black, white, stale) && (black || white)) {
        firstMate = Squares(*child.LastMove);
        break;
      }
    }
    ASSERT_TRUE(firstMate) << c.what;
    context.progress = 77;
    const RootResult result = RootSearch(context, board, 5);
    EXPECT_EQ(Squares(result.move), *firstMate) << c.what;
    EXPECT_EQ(context.progress, 77) << c.what << ": the full search did not start";
    EXPECT_EQ(result.reached, 99) << c.what;
    // Looking for the mate already counts nodes, unlike the forced move above, where the count
    // stays 0.
    EXPECT_GT(result.nodes, 0) << c.what;
  }
}

TEST(IterativeSearch, ProgressIsThePercentOfRootMovesReached) {
  std::vector<std::int32_t> twenty, three;
  // The move number starts at 1 and the percentage is rounded down: 1 of 3 gives 33 and 2 of 3
  // gives 66. Only the last move reaches 100.
  for (int i = 1; i <= 20; ++i) twenty.push_back(Search::ProgressPercent(i, 20));
  for (int i = 1; i <= 3; ++i) three.push_back(Search::ProgressPercent(i, 3));
  EXPECT_EQ(twenty, (std::vector<std::int32_t>{5,  10, 15, 20, 25, 30, 35, 40, 45, 50,
                                               55, 60, 65, 70, 75, 80, 85, 90, 95, 100}));
  EXPECT_EQ(three, (std::vector<std::int32_t>{33, 66, 100}));
}

TEST(IterativeSearch, AnotherThreadSeesProgressRiseThroughTheRootMoves) {
  SearchContext context;  // a search of the start position that no table entry shortens
  Board board = GeneratedBoard(kStartFen);
  context.progress = 1;  // no percentage the search writes
  std::atomic<bool> done{false};
  std::vector<std::int32_t> seen;
  std::thread watcher([&] {
    while (!done) {
      const std::int32_t value = context.progress;
      // Stores a value only when it changes. The watcher may miss steps, so the checks below ask
      // only that the values it did see are valid and rising.
      if (seen.empty() || seen.back() != value) seen.push_back(value);
    }
  });
  RootSearch(context, board, 4);
  done = true;
  // The watcher owns the vector until it has been joined; reading it earlier would be a data race.
  watcher.join();

  EXPECT_EQ(context.progress, 100);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_TRUE(seen[i] == 1 || (seen[i] % 5 == 0 && seen[i] >= 5 && seen[i] <= 100))
        << seen[i] << ": 20 root moves step by 5";
    if (i > 0) {
      // Progress must not fall during a search, not even by a reset to 0 at its start if the
      // watcher catches it.
      EXPECT_GT(seen[i], seen[i - 1]);
    }
  }
}

TEST(IterativeSearch, ReportsRootMovesNominalDepthAndLineAfterAFullSearch) {
  SearchContext context;
  struct Case {
    const char* what;
    const char* fen;
    int depth;
    int rootMoves;
    int reached;  // ModifyDepth(depth - 1, rootMoves) + 1
  };
  // The expected depth is a sum of depth - 1, the plies ModifyDepth adds and one final ply. With
  // 20 moves and 32 pieces it adds 1, so depth 3 reports 2 + 1 + 1 = 4. Bare kings with 3 moves
  // get 2 extra plies, and the 48 moves of Kiwipete get none.
  const Case cases[] = {
      {"start: 20 moves, 32 pieces", kStartFen, 3, 20, 2 + 1 + 1},
      {"start at depth 5", kStartFen, 5, 20, 4 + 1 + 1},
      {"bare kings: 3 moves", "7k/8/8/8/8/8/8/K7 b - - 0 1", 3, 3, 2 + 2 + 1},
      {"Kiwipete: 48 moves, 32 pieces", kKiwipete, 3, 48, 2 + 0 + 1},
  };
  for (const Case& c : cases) {
    Board board = GeneratedBoard(c.fen);
    // The context is shared by the cases, so without this reset the 100 could be left over from
    // the previous one.
    context.progress = 0;
    const RootResult result = RootSearch(context, board, c.depth);
    EXPECT_EQ(result.rootMoves, c.rootMoves) << c.what;
    EXPECT_EQ(result.reached, c.reached) << c.what;
    EXPECT_EQ(context.progress, 100) << c.what;
    EXPECT_GT(result.nodes, 0) << c.what;
    MoveContent move = result.move;
    // The line must begin with the move that is returned. If it holds just one move, find returns
    // npos and substr takes the whole text.
    EXPECT_EQ(result.line.substr(0, result.line.find(' ')), move.ToString()) << c.what;
    // The move is tried as a plain one first and as a queen promotion only if that is refused, so
    // the board is played on at most once.
    EXPECT_TRUE(PlayLegalMove(board, {move.MovingPiecePrimary.SrcPosition, move.MovingPiecePrimary.DstPosition,
                                      ChessPieceType::None}) ||
                PlayLegalMove(board, {move.MovingPiecePrimary.SrcPosition, move.MovingPiecePrimary.DstPosition,
                                      ChessPieceType::Queen}))
        << c.what;
  }
}

TEST(IterativeSearch, AMateFoundInTheFullSearchEndsItAtOnce) {
  SearchContext context;
  // Kf7 Kh7 Rh1 mate: no mate in one.
  Board board = GeneratedBoard("7k/8/5K2/8/8/8/8/6R1 w - - 0 1");
  // The root order is taken before the search so that the returned move's place in it can be found
  // afterwards.
  const std::vector<Board> children = Search::GetSortValidMoves(context, board).Positions;
  context.progress = 0;
  const RootResult result = RootSearch(context, board, 3);
  std::size_t index = 0;
  while (index < children.size() && Squares(*Board(children[index]).LastMove) != Squares(result.move)) ++index;
  ASSERT_LT(index, children.size());
  // Progress stops at the percentage of the mating move itself: the search had reached index + 1
  // root moves and went no further.
  EXPECT_EQ(context.progress,
            Search::ProgressPercent(static_cast<std::int32_t>(index + 1), static_cast<std::int32_t>(children.size())));
  // The first argument is depth - 1, here 3 - 1 = 2. A completed search would report one more than
  // this.
  EXPECT_EQ(result.reached, Search::ModifyDepth(2, static_cast<std::int32_t>(children.size()), context.piecesRemaining))
      << "no final ply added";
  // The mating move is returned before it would become the best move so far.
  MoveContent mating = result.move;
  // If the mating move came first, no best move existed yet and the line was never written.
  // Otherwise the line still belongs to an earlier root move.
  if (index == 0) {
    EXPECT_EQ(result.line, "unchanged");
  } else {
    EXPECT_NE(result.line.substr(0, result.line.find(' ')), mating.ToString());
  }
  EXPECT_LT(context.progress, 100) << "a later move was left unsearched";
}

TEST(IterativeSearch, RepetitionsScoreAsDrawsOnlyAfterTwoOccurrences) {
  struct Case {
    const char* what;
    const char* fen;
  };
  // The side to move is lost: a move back to a position seen twice draws.
  // The side to move is winning: it avoids the repeating move.
  for (const char* fen : {"4k3/8/8/8/8/8/8/Q3K3 b - - 0 1", "4k3/8/8/8/8/8/q7/R2QK3 w - - 0 1"}) {
    Board board = GeneratedBoard(fen);
    // Each search here gets a new context, so entries from one search cannot change the result of
    // the next. The temporary lives until the end of the statement, long enough for the move to be
    // copied out.
    const MoveContent unrecorded = RootSearch(*std::make_unique<SearchContext>(), board, 3).move;
    // Equating Black to move with being lost holds for the two positions in this loop; another
    // position would have to follow the same pattern.
    const bool lost = board.WhoseMove == ChessPieceColor::Black;

    // Lost: record some other move, which then draws. Winning: record the best move.
    std::optional<Board> repeating;
    SearchContext context;
    // The comparison with lost flips the choice: when lost it takes the first child that differs
    // from the best move, and when winning it takes the best move's own child.
    for (Board child : Search::GetSortValidMoves(context, board).Positions)
      if ((Squares(*child.LastMove) != Squares(unrecorded)) == lost) {
        repeating = child;
        break;
      }
    ASSERT_TRUE(repeating) << fen;
    const std::vector<OpeningMove> record = {RecordLeadingTo(Board(kStartFen)), RecordLeadingTo(*repeating)};

    // The record tells which position has occurred and RepeatedMove how often. Only this number
    // changes between the two searches with a record, so 2 makes the recorded move a draw and 1
    // leaves the original choice in place.
    board.RepeatedMove = 2;
    const MoveContent twice = RootSearch(*std::make_unique<SearchContext>(), board, 3, record).move;
    if (lost) {
      EXPECT_EQ(Squares(twice), Squares(*repeating->LastMove)) << fen << ": the draw is chosen";
    } else {
      EXPECT_NE(Squares(twice), Squares(*repeating->LastMove)) << fen << ": the draw is avoided";
    }

    board.RepeatedMove = 1;
    EXPECT_EQ(Squares(RootSearch(*std::make_unique<SearchContext>(), board, 3, record).move), Squares(unrecorded))
        << fen << ": once is no draw";
  }
}

TEST(IterativeSearch, EqualValuesKeepTheEarlierMove) {
  SearchContext context;
  // King and bishop against king: every move is a draw by material.
  Board board = GeneratedBoard("8/8/8/4k3/8/8/8/4K2B w - - 0 1");
  const std::vector<Board> children = Search::GetSortValidMoves(context, board).Positions;
  // With all scores at 0 the stable sort keeps the listing order, so the first child is the first
  // legal move.
  for (const Board& child : children) ASSERT_EQ(child.Score, 0);
  std::pair<int, int> firstLegal;
  bool first = true;
  ForEachLegalMove(board, [&](std::uint8_t src, std::uint8_t dst, Board&) {
    if (first) firstLegal = {src, dst};
    // The walk over the legal moves does not stop at the first one, so the flag keeps later moves
    // from overwriting it.
    first = false;
  });
  EXPECT_EQ(Squares(RootSearch(context, board, 3).move), firstLegal);
}

// A fixed sequence of searches, as a game makes them one after another.
std::string SearchSequence() {
  // One context serves the whole sequence, so later searches run with the tables that earlier ones
  // filled. The start position comes up twice to include a search that meets its own earlier
  // entries.
  SearchContext context;
  std::string moves;
  for (const char* fen : {kStartFen, kKiwipete, kItalian, kStartFen, "r3k3/4R3/8/8/8/8/8/4K3 b - - 0 1"}) {
    Board board = GeneratedBoard(fen);
    MoveContent move = RootSearch(context, board, 3).move;
    if (!moves.empty()) moves += ' ';
    moves += move.ToString();
  }
  return moves;
}

// The moves depend on evaluation, move order and depth together, so an intended change to any of
// these may require a new string here. It is also used as a regular expression below, where a "+"
// for check would need escaping.
constexpr const char* kSequenceMoves = "e3 Bxa6 Qb3 e3 Kxe7";

TEST(IterativeSearchDeathTest, TheSameSearchesGiveTheSameMovesInAFreshProcess) {
  // In this style the child process runs the program again from the beginning instead of
  // continuing a fork, so it inherits nothing from tests that ran before.
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // the child starts the program afresh
  EXPECT_EXIT(
      {
        std::fprintf(stderr, "moves: %s.\n", SearchSequence().c_str());
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), std::string("moves: ") + kSequenceMoves + "\\.");
}

TEST(IterativeSearch, TheSameSearchesGiveTheSameMovesFromTheSameState) {
  // Each call creates its own context, so a difference between the two runs would mean that state
  // outside the context affects the search.
  const std::string first = SearchSequence();
  EXPECT_EQ(SearchSequence(), first);
  EXPECT_EQ(first, kSequenceMoves);
}

}  // namespace
