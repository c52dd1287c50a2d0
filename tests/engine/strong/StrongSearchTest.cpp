// The strong search: mates by distance, the draw rules inside the tree, the
// bounds a caller sets (depth, nodes, mate, root moves, lines), stopping from
// another thread and two searches at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "strong/Position.h"
#include "strong/StrongSearch.h"

namespace {

using strong::SearchLimits;
using strong::SearchResult;
using strong::StrongSearch;

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char* kMiddlegame = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP1B1PPP/R2QKB1R w KQ - 0 8";

// Without a search passed in, a new one with 4 megabytes of tables is used, so nothing learned in
// one call can influence the next. A refused FEN is reported with EXPECT, because ASSERT returns
// without a value and cannot stand in a function that returns a result.
SearchResult SearchFen(const std::string& fen, SearchLimits limits, StrongSearch* search = nullptr) {
  StrongSearch own(4);
  StrongSearch& s = search ? *search : own;
  std::string problem;
  EXPECT_TRUE(s.SetPosition(fen, StrongSearch::Dialect::Standard, {}, &problem)) << fen << ": " << problem;
  return s.Search(limits);
}

SearchLimits Depth(int depth) {
  SearchLimits limits;
  limits.depth = depth;
  return limits;
}

// Replays the moves from the FEN, each having to be legal where it is played. An empty line passes
// for a readable FEN, so callers that need a move check for emptiness themselves.
bool LegalLine(const std::string& fen, const std::vector<std::string>& line) {
  strong::Position position;
  if (!position.SetFen(fen)) return false;
  for (const std::string& move : line)
    if (!position.PlayText(move)) return false;
  return true;
}

TEST(StrongSearch, MatesAreFoundAndScoredByTheirDistance) {
  struct Case {
    const char* fen;
    int depth;
    const char* best;
    int mateIn;  // moves; negative: the side to move is mated; 0: mated now
  };
  for (const Case& c : {
           Case{"6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1", 4, "a1a8", 1},
           // Mates in two beside longer ones: the shortest is played.
           Case{"5k2/8/6K1/8/8/8/8/R7 w - - 0 1", 7, nullptr, 2},
           Case{"7k/8/8/6K1/8/8/8/R7 w - - 0 1", 7, "g5g6", 2},
           Case{"7k/8/6K1/8/8/8/8/1Q6 w - - 0 1", 9, "b1b8", 1},
           // The one move there is is met by a mate.
           Case{"7k/8/6K1/8/8/8/8/1Q6 b - - 0 1", 6, "h8g8", -1},
           Case{"k7/1Q6/1K6/8/8/8/8/8 b - - 0 1", 3, "0000", 0},
       }) {
    const SearchResult r = SearchFen(c.fen, Depth(c.depth));
    if (c.best) {
      EXPECT_EQ(r.bestMove, c.best) << c.fen;
    }
    // The flag matters for the last case: a side already mated has the value 0, which is also the
    // value of a draw.
    EXPECT_TRUE(r.score.mate) << c.fen;
    EXPECT_EQ(r.score.value, c.mateIn) << c.fen;
    if (c.mateIn > 0) {
      // A mate in n takes n moves of the winner and n - 1 replies, so a mate in 2 has a line of 2
      // * 2 - 1 = 3 half-moves.
      EXPECT_EQ(static_cast<int>(r.pv.size()), 2 * c.mateIn - 1) << c.fen << ": the line is the whole mate";
      EXPECT_TRUE(LegalLine(c.fen, r.pv)) << c.fen;
    }
  }
}

TEST(StrongSearch, StalemateAndDrawRulesInsideTheTreeScoreZero) {
  struct Case {
    const char* fen;
    int depth;
    bool drawn;
  };
  // The two rook positions differ in the clock alone: at 99 a quiet move makes 100 and the game is
  // drawn, at 0 the extra rook must show.
  for (const Case& c : {
           Case{"k7/8/1QK5/8/8/8/8/8 b - - 0 1", 3, true},  // stalemate: no move at all
           // A rook up, but every move reaches the hundredth half-move.
           Case{"k7/8/8/8/8/8/7R/K7 w - - 99 80", 6, true}, Case{"k7/8/8/8/8/8/7R/K7 w - - 0 80", 6, false},
           // Mate on the hundredth half-move is still mate.
           Case{"7k/8/6K1/8/8/8/8/1Q6 w - - 99 80", 4, false},
           Case{"7k/8/8/8/8/8/8/1N4K1 w - - 0 1", 5, true},  // a knight cannot mate
       }) {
    const SearchResult r = SearchFen(c.fen, Depth(c.depth));
    if (c.drawn) {
      EXPECT_FALSE(r.score.mate) << c.fen;
      EXPECT_EQ(r.score.value, 0) << c.fen;
    } else {
      // A won position may come back as a found mate or as a plain advantage, since the depth need
      // not reach the mate.
      EXPECT_TRUE(r.score.mate || r.score.value > 300) << c.fen << " " << r.score.value;
    }
  }
}

TEST(StrongSearch, GameMovesCountForRepetition) {
  // White is a rook down. The game's moves went there and back once, so
  // going there again repeats a position: a draw, which the search takes.
  StrongSearch s(4);
  const std::string fen = "r5k1/8/8/8/8/8/q7/6KQ w - - 0 1";
  // The four moves return to the FEN's own position, so the queen's step to h2 leads to a position
  // the game already had.
  ASSERT_TRUE(s.SetPosition(fen, StrongSearch::Dialect::Standard, {"h1h2", "a2b2", "h2h1", "b2a2"}));
  const SearchResult withHistory = s.Search(Depth(6));
  // Setting the same FEN with no moves drops the game's history, though the same object goes on
  // searching.
  ASSERT_TRUE(s.SetPosition(fen, StrongSearch::Dialect::Standard));
  const SearchResult without = s.Search(Depth(6));
  EXPECT_FALSE(withHistory.score.mate);
  EXPECT_EQ(withHistory.score.value, 0) << withHistory.bestMove;
  EXPECT_LT(without.score.value, -200) << "without the history there is no draw to reach";
}

TEST(StrongSearch, BoundsOnDepthNodesAndMateHold) {
  for (const int depth : {1, 2, 5, 9}) {
    const SearchResult r = SearchFen(kMiddlegame, Depth(depth));
    EXPECT_EQ(r.depth, depth);
    EXPECT_FALSE(r.pv.empty());
    EXPECT_EQ(r.pv.front(), r.bestMove);
    EXPECT_TRUE(LegalLine(kMiddlegame, r.pv)) << "depth " << depth;
  }
  // No depth is set here, so the node budget ends the search. It is a hard ceiling, and even a
  // budget of 1 has to yield a legal move; from 2000 nodes on a finished second depth is expected
  // too.
  for (const std::uint64_t nodes : {1ull, 50ull, 2000ull, 100000ull}) {
    SearchLimits limits;
    limits.nodes = nodes;
    const SearchResult r = SearchFen(kMiddlegame, limits);
    EXPECT_LE(r.nodes, nodes);
    EXPECT_TRUE(LegalLine(kMiddlegame, {r.bestMove})) << nodes << " nodes: " << r.bestMove;
    if (nodes >= 2000) {
      EXPECT_GE(r.depth, 2) << nodes;
    }
  }
  SearchLimits mate;
  // The mate bound stands in for a depth: the search has to end by itself once it has the mate in
  // 2.
  mate.mate = 2;
  const SearchResult r = SearchFen("5k2/8/6K1/8/8/8/8/R7 w - - 0 1", mate);
  EXPECT_TRUE(r.score.mate);
  EXPECT_EQ(r.score.value, 2);
  EXPECT_LT(r.depth, SearchLimits::MaxDepth) << "stops once the mate is found";
}

TEST(StrongSearch, SearchMovesAndMultiPvRankDistinctRootMoves) {
  SearchLimits only = Depth(6);
  only.searchMoves = {"a2a3", "h2h3"};
  const SearchResult restricted = SearchFen(kStart, only);
  EXPECT_TRUE(restricted.bestMove == "a2a3" || restricted.bestMove == "h2h3") << restricted.bestMove;

  // With the only winning capture left out, another move must be chosen.
  SearchLimits without = Depth(5);
  without.searchMoves = {"e1e2", "e1d2"};
  const SearchResult r = SearchFen("4k3/8/8/3q4/8/8/3R4/4K3 w - - 0 1", without);
  EXPECT_TRUE(r.bestMove == "e1e2" || r.bestMove == "e1d2") << r.bestMove;

  SearchLimits lines = Depth(6);
  lines.multiPV = 3;
  const SearchResult ranked = SearchFen(kMiddlegame, lines);
  ASSERT_EQ(ranked.lines.size(), 3u);
  std::set<std::string> firsts;
  for (std::size_t i = 0; i < ranked.lines.size(); ++i) {
    ASSERT_FALSE(ranked.lines[i].pv.empty());
    firsts.insert(ranked.lines[i].pv.front());
    EXPECT_TRUE(LegalLine(kMiddlegame, ranked.lines[i].pv));
    // Lines come best first, so a line may equal the one before it but not beat it.
    if (i) {
      EXPECT_LE(ranked.lines[i].score.value, ranked.lines[i - 1].score.value);
    }
  }
  EXPECT_EQ(firsts.size(), 3u);
  EXPECT_EQ(ranked.lines[0].pv.front(), ranked.bestMove);

  lines.multiPV = 5;
  // The king in the corner can go to a2, b1 and b2, so five requested lines shrink to three.
  EXPECT_EQ(SearchFen("7k/8/8/8/8/8/8/K7 w - - 0 1", lines).lines.size(), 3u) << "at most the legal moves";
}

TEST(StrongSearch, EveryFinishedDepthIsReportedWithALegalLine) {
  StrongSearch s(4);
  ASSERT_TRUE(s.SetPosition(kMiddlegame, StrongSearch::Dialect::Standard));
  std::vector<int> depths;
  bool legal = true;
  const SearchResult r = s.Search(Depth(7), [&](const strong::SearchInfo& info) {
    depths.push_back(info.depth);
    legal = legal && !info.lines.empty() && LegalLine(kMiddlegame, info.lines[0].pv);
  });
  EXPECT_EQ(depths, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(legal);
  EXPECT_FALSE(r.ponderMove.empty());
  EXPECT_TRUE(LegalLine(kMiddlegame, {r.bestMove, r.ponderMove}));
}

TEST(StrongSearch, StopFromAnotherThreadEndsAnInfiniteSearchWithAFinishedDepth) {
  StrongSearch s(4);
  ASSERT_TRUE(s.SetPosition(kMiddlegame, StrongSearch::Dialect::Standard));
  SearchLimits infinite;
  infinite.infinite = true;
  // Written by the searching thread through the callback and read by the stopper, hence atomic.
  // The search has to be infinite: one that ended before depth 3 would leave the stopper looping,
  // and the join would hang.
  std::atomic<int> finished{0};
  std::thread stopper([&] {
    while (finished.load() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    s.Stop();
  });
  const SearchResult r = s.Search(infinite, [&](const strong::SearchInfo& info) { finished = info.depth; });
  stopper.join();
  // At least 3, since further depths may finish between the stopper's last look and the stop
  // taking hold.
  EXPECT_GE(r.depth, 3);
  EXPECT_TRUE(LegalLine(kMiddlegame, {r.bestMove}));
  // The stop belonged to that search: the next one runs to its depth.
  EXPECT_EQ(s.Search(Depth(4)).depth, 4);
}

TEST(StrongSearch, TwoInstancesSearchAtOnceAsEachWouldAlone) {
  const SearchResult alone = SearchFen(kMiddlegame, Depth(8));
  SearchResult a, b;
  std::thread first([&] { a = SearchFen(kMiddlegame, Depth(8)); });
  std::thread second([&] { b = SearchFen(kMiddlegame, Depth(8)); });
  first.join();
  second.join();
  // Equal node counts show that neither search disturbs the other. They can be compared because
  // SearchFen builds a new search per call, and the results are read after the joins, when the
  // threads no longer write them.
  EXPECT_EQ(a.nodes, alone.nodes);
  EXPECT_EQ(b.nodes, alone.nodes);
  EXPECT_EQ(a.bestMove, alone.bestMove);
}

TEST(StrongSearch, RefusedPositionKeepsThePositionBefore) {
  StrongSearch s(4);
  ASSERT_TRUE(s.SetPosition("4k3/8/8/8/8/8/8/4K2R w K - 0 1", StrongSearch::Dialect::Standard));
  std::string problem;
  // The FEN and the first e2e4 are good; the second finds no pawn on e2 and Black to move. One bad
  // move refuses the whole call, so neither the start position nor the one after e2e4 may remain.
  EXPECT_FALSE(s.SetPosition(kStart, StrongSearch::Dialect::Standard, {"e2e4", "e2e4"}, &problem));
  EXPECT_NE(problem.find("e2e4"), std::string::npos) << problem;
  EXPECT_FALSE(s.SetPosition("not a fen", StrongSearch::Dialect::Standard, {}, &problem));
  EXPECT_FALSE(problem.empty());
  EXPECT_EQ(s.CurrentPosition().Fen(), "4k3/8/8/8/8/8/8/4K2R w K - 0 1");
  // The engine's dialect counts full moves in the fifth field.
  ASSERT_TRUE(s.SetPosition("4k3/8/8/8/8/8/8/4K2R w K - 10 30", StrongSearch::Dialect::Engine));
  // Ten full moves in the fifth field become 2 * 10 = 20 half-moves.
  EXPECT_EQ(s.CurrentPosition().HalfmoveClock(), 20);
}

}  // namespace
