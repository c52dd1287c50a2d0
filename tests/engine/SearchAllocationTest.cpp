// Below the root the search allocates nothing: counted by replacing the global
// allocation functions, in an executable of its own.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "Search.h"
#include "SearchContext.h"
#include "TestBoards.h"

namespace {

TEST(SearchHotPaths, AlphaBetaAndQuiescenceAllocateNothing) {
  SearchContext context;
  context.Tables.MarkAncient();  // the tables take entries, as in a root search
  for (const char* fen : {kStartFen, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                          "r1bq1rk1/ppp2ppp/2np1n2/2b1p3/2B1P3/2PP1N2/PP3PPP/RNBQ1RK1 w - - 0 8"}) {
    Board board = GeneratedBoard(fen);
    std::int32_t nodes = 0, quiescence = 0;
    Search::PrincipalVariation line;
    const long before = AllocationCount();
    Search::AlphaBeta(context, board, 4, -Search::RootWindow, Search::RootWindow, nodes, quiescence, line, false);
    std::int32_t quiescenceOnly = 0;
    Search::Quiescence(context, board, -Search::RootWindow, Search::RootWindow, quiescenceOnly);
    EXPECT_EQ(AllocationCount() - before, 0) << fen;
    EXPECT_GT(nodes, 100) << fen;
    EXPECT_GT(quiescence, 100) << fen;
    EXPECT_FALSE(line.Empty()) << fen << ": the line's texts were made too";
  }
}

}  // namespace
