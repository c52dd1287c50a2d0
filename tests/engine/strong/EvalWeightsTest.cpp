// The evaluation's weight set: every field reachable by a tuner, and a change
// to it reaching the evaluation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "strong/Eval.h"
#include "strong/EvalWeights.h"
#include "strong/Position.h"
#include "strong/Psq.h"

namespace {

using strong::Position;
using strong::Weights;

// A forgotten field would be neither tuned nor saved; a field listed twice
// would be stepped twice.
TEST(EvalWeights, EveryFieldIsListedOnce) {
  strong::EvalWeights weights = strong::DefaultWeights;
  std::vector<std::pair<const int*, std::size_t>> ranges;
  strong::ForEachWeight(weights,
                        [&](const char*, int* values, std::size_t count, bool) { ranges.emplace_back(values, count); });
  std::sort(ranges.begin(), ranges.end());
  const int* expected = reinterpret_cast<const int*>(&weights);
  for (const auto& [values, count] : ranges) {
    EXPECT_EQ(values, expected) << "a gap or an overlap before this field";
    expected = values + count;
  }
  EXPECT_EQ(reinterpret_cast<const char*>(expected), reinterpret_cast<const char*>(&weights) + sizeof(weights));
}

class EvalWeightsChange : public ::testing::Test {
 protected:
  void TearDown() override {
    Weights = strong::DefaultWeights;
    strong::BuildPsq();
  }
  static int Eval(const char* fen) {
    Position position;
    EXPECT_TRUE(position.SetFen(fen)) << fen;
    return strong::Evaluate(position);
  }
};

struct PsqCase {
  const char* fen;
  int type, index;  // the table's entry, rank 8 first
  int change;       // on the evaluation, all pieces on the board
};

// White's pieces read the table mirrored, Black's as it is: one entry serves
// White's g1 and Black's g8.
constexpr PsqCase kPsqCases[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", strong::Knight, 62, 0},
    {"rnbqkb1r/pppppppp/7n/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", strong::Knight, 62, 40},
    {"rnbqkb1r/pppppppp/7n/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", strong::Knight, 62, -40},
    {"rnbqkbnr/pppppppp/8/8/8/7N/PPPPPPPP/RNBQKB1R w KQkq - 0 1", strong::Knight, 62, -40},
};

TEST_F(EvalWeightsChange, PlacementEntryReachesTheEvaluationAfterARebuild) {
  for (const PsqCase& c : kPsqCases) {
    const int before = Eval(c.fen);
    Weights.psqMg[c.type][c.index] += 40;
    strong::BuildPsq();
    EXPECT_EQ(Eval(c.fen) - before, c.change) << c.fen;
    TearDown();
  }
}

TEST_F(EvalWeightsChange, TempoAndPieceValuesReachTheEvaluation) {
  const char* fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN1 w Qkq - 0 1";  // White without a rook
  const int before = Eval(fen);
  Weights.tempo += 7;
  EXPECT_EQ(Eval(fen) - before, 7);
  Weights.pieceValueMg[strong::Rook] += 24;
  Weights.pieceValueEg[strong::Rook] += 24;
  strong::BuildPsq();
  EXPECT_EQ(Eval(fen) - before, 7 - 24);
}

}  // namespace
