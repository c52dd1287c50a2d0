// The strong search's board: move generation counted against published perft
// figures, make and unmake keeping keys and text, the exchange evaluator.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "strong/Exchange.h"
#include "strong/MoveGen.h"
#include "strong/Position.h"
#include "strong/StandardPerft.h"

namespace {

using strong::Position;

struct PerftCase {
  const char* fen;
  int depth;
  std::uint64_t leaves;
};

// Published counts; each position stresses something else: castling through
// attacked squares, en passant discovering check, every promotion.
constexpr PerftCase kPerftCases[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 4865609},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4, 4085603},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
    {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422333},
    {"r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 4, 422333},
    {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2103487},
    {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 4, 3894594},
    {"n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1", 1, 24},
    {"n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1", 4, 182838},
};

TEST(StrongPosition, PerftMatchesPublishedCounts) {
  for (const PerftCase& c : kPerftCases) {
    Position position;
    ASSERT_TRUE(position.SetFen(c.fen)) << c.fen;
    EXPECT_EQ(strong::Perft(position, c.depth), c.leaves) << c.fen << " depth " << c.depth;
    // The FEN is compared up to its last space, so the full-move number is left out while
    // placement, side, castling, en passant and half-move clock must all be back.
    EXPECT_EQ(position.Fen().substr(0, position.Fen().rfind(' ')),
              std::string(c.fen).substr(0, std::string(c.fen).rfind(' ')))
        << "perft leaves the position as it found it";
  }
}

TEST(StrongPosition, DivideSumsToTheTotalAndNamesEveryPromotion) {
  Position position;
  ASSERT_TRUE(position.SetFen("n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1"));
  std::uint64_t sum = 0;
  int underPromotions = 0;
  for (const auto& [move, count] : strong::PerftDivide(position, 3)) {
    sum += count;
    // The comparison adds 0 or 1; a five-letter move ends in its promotion piece, so g2g1n counts
    // and g2g1q does not.
    underPromotions += move.size() == 5 && move[4] != 'q';
  }
  EXPECT_EQ(sum, 9483u);
  EXPECT_EQ(underPromotions, 9) << "g2g1, g2xf1 and g2xh1 each under-promote three ways";
}

// Every made move's incremental key equals the key of its position read afresh,
// and unmaking gives the text back: castling rights, en passant and the
// pieces' keys all follow the moves.
TEST(StrongPosition, MakeAndUnmakeKeepKeysAndText) {
  for (const char* fen :
       {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1"}) {
    Position position;
    ASSERT_TRUE(position.SetFen(fen));
    std::uint64_t seed = 7;
    for (int walk = 0; walk < 40; ++walk) {
      strong::MoveList legal;
      strong::GenerateLegal(position, legal);
      // Mate or stalemate ends the walk early, which also keeps the remainder below from dividing
      // by zero.
      if (legal.size == 0) break;
      // The fixed seed makes the walk the same on each run. The index is taken from the upper bits
      // because the low bits of such a sequence repeat after short periods.
      seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
      const strong::Move move = legal.moves[(seed >> 33) % static_cast<std::uint64_t>(legal.size)];
      const std::string before = position.Fen();
      const std::uint64_t keyBefore = position.Key();
      position.Make(move);
      Position fresh;
      ASSERT_TRUE(fresh.SetFen(position.Fen())) << position.Fen();
      EXPECT_EQ(position.Key(), fresh.Key()) << fen << " after " << strong::MoveText(move);
      EXPECT_EQ(position.PsqMg(), fresh.PsqMg());
      position.Unmake(move);
      EXPECT_EQ(position.Fen(), before);
      EXPECT_EQ(position.Key(), keyBefore);
      // Made again after the checks, so the walk goes on from the new position and later unmakes
      // run on a longer history.
      position.Make(move);
    }
  }
}

TEST(StrongPosition, RefusedFenNamesTheFieldAndKeepsThePosition) {
  struct Case {
    const char* fen;
    const char* field;
  };
  // 4QK2 fills its rank correctly, but it is White's turn while the queen on e1 already checks the
  // king on e8. e5 fails as an en passant square because a double step passes over the third or
  // the sixth rank.
  for (const Case& c :
       {Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN w KQkq - 0 1", "placement"},
        Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1", "side to move"},
        Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQxq - 0 1", "castling"},
        Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e5 0 1", "en passant"},
        Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1", "half-move clock"},
        Case{"4k3/8/8/8/8/8/8/4QK2 w - - 0 1", "placement"}, Case{"4k3/8/8/8/8/8/8/4Q3 w - - 0 1", "king"},
        Case{"4k2P/8/8/8/8/8/8/4K3 w - - 0 1", "pawn"}}) {
    Position position;
    ASSERT_TRUE(position.SetFen("8/8/8/8/8/8/8/K6k w - - 0 1"));
    std::string problem;
    EXPECT_FALSE(position.SetFen(c.fen, &problem)) << c.fen;
    EXPECT_NE(problem.find(c.field), std::string::npos) << c.fen << ": " << problem;
    EXPECT_EQ(position.Fen(), "8/8/8/8/8/8/8/K6k w - - 0 1");
  }
}

TEST(StrongPosition, RepetitionCountsEarlierPositionsButNotAcrossANullMove) {
  Position position;
  // Four knight moves bring the start position back with White to move. The check comes before
  // each move, so the positions after 0 to 3 moves must not count, and one earlier occurrence is
  // enough after the fourth.
  for (const char* move : {"g1f3", "g8f6", "f3g1", "f6g8"}) {
    EXPECT_FALSE(position.IsRepetition()) << move;
    ASSERT_TRUE(position.PlayText(move)) << move;
  }
  EXPECT_TRUE(position.IsRepetition()) << "the start position again";
  ASSERT_TRUE(position.PlayText("e2e4"));
  EXPECT_FALSE(position.IsRepetition());

  Position nulls;
  ASSERT_TRUE(nulls.PlayText("g1f3"));
  nulls.MakeNull();
  ASSERT_TRUE(nulls.PlayText("f3g1"));
  nulls.MakeNull();
  // Two knight moves and two passes make four turns, so board and side to move equal the start
  // again; the null moves in between bar the match.
  EXPECT_FALSE(nulls.IsRepetition()) << "passing is no move: the position did not come back by play";
}

TEST(StrongPosition, StaticExchangeCountsDefendersAndXRays) {
  struct Case {
    const char* fen;
    const char* move;
    int value;
  };
  // With a pawn at 100, a rook at 500 and a queen at 900, e4d5 met by the c6 pawn gives 100 - 100
  // = 0, and the queen taking there 100 - 900 = -800. For d2d5 the rook on d1 backs up the one on
  // d2, so 100 - 500 + 500 = 100. A king recaptures like a piece: d1d8 is 500 - 500 = 0 with the
  // king on e8, but 500 with it on h8.
  for (const Case& c :
       {Case{"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", 100}, Case{"4k3/8/2p5/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", 0},
        Case{"4k3/8/2p5/3p4/8/8/8/3QK3 w - - 0 1", "d1d5", -800},
        Case{"4k3/3r4/8/3p4/8/8/3R4/3RK3 w - - 0 1", "d2d5", 100},
        Case{"4k3/8/8/3p4/8/8/8/3RK3 w - - 0 1", "d1d5", 100}, Case{"4k3/8/8/8/8/8/8/3RK3 w - - 0 1", "d1d5", 0},
        Case{"3rk3/8/8/8/8/8/8/3RK3 w - - 0 1", "d1d8", 0}, Case{"3r3k/8/8/8/8/8/8/3RK3 w - - 0 1", "d1d8", 500}}) {
    Position position;
    ASSERT_TRUE(position.SetFen(c.fen)) << c.fen;
    const strong::Move move = position.ParseMove(c.move);
    ASSERT_NE(move, strong::NoMove) << c.move;
    EXPECT_EQ(strong::StaticExchange(position, move), c.value) << c.fen << " " << c.move;
  }
}

}  // namespace
