/*
 * Checks Search::SearchForMate on positions where the side to move is mated, stalemated or still
 * has a legal move. A helper runs it on a board with its moves generated and returns the three
 * flags it sets. The return value is true for stalemate as well as for mate, and the black or
 * white flag names the side that is mated.
 */
#include <gtest/gtest.h>

#include "Search.h"
#include "TestBoards.h"

namespace {

struct Flags {
  bool black = false, white = false, stale = false;
};

Flags MateTest(const char* fen, bool expected) {
  Board board = GeneratedBoard(fen);
  // Starts out false, so a flag the search leaves alone reads as not set.
  Flags flags;
  EXPECT_EQ(Search::SearchForMate(board.WhoseMove, board, flags.black, flags.white, flags.stale), expected) << fen;
  return flags;
}

TEST(SearchForMate, RecognisesMateStalemateAndOrdinaryPositions) {
  Flags flags = MateTest(kStartFen, false);
  EXPECT_FALSE(flags.black || flags.white || flags.stale);

  // 1. f3 e5 2. g4 Qh4
  flags = MateTest("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", true);
  EXPECT_TRUE(flags.white);
  EXPECT_FALSE(flags.black || flags.stale);

  flags = MateTest("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", true);
  EXPECT_TRUE(flags.stale);
  EXPECT_FALSE(flags.black || flags.white);

  flags = MateTest("6rk/5Npp/8/8/8/8/8/6K1 b - - 0 1", true);
  EXPECT_TRUE(flags.black) << "smothered mate";
}

TEST(SearchForMate, MovesThatLeaveTheKingInCheckDoNotCount) {
  // The knight has three valid moves, all off the a-file the rook pins it on.
  const Flags flags = MateTest("k7/n1K5/8/8/8/8/8/R7 b - - 0 1", true);
  EXPECT_TRUE(flags.stale);
  EXPECT_FALSE(flags.black || flags.white);
}

}  // namespace
