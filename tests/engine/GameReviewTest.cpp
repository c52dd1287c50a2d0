/*
 * Covers stepping through a finished game and judging its moves on a background thread. A review
 * is built from a start position and a list of moves, and ply 0 is the position before the first
 * move. Stepping works at once, while verdicts arrive one by one after judging has been started
 * with an analyser that the review then owns. One test uses the real search. The others use an
 * analyser that blocks until the test lets it continue, so what has been judged at each moment is
 * known exactly and does not depend on timing.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GameReview.h"
#include "PieceValidMoves.h"
#include "SanMove.h"
#include "TextFields.h"

namespace {

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// 1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7#: 3... Nf6 lets the mate in.
constexpr const char* kScholarsMate = "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7";

// Each word is dereferenced without a check, so the text must hold well-formed coordinate moves.
// Legality is not tested here, which lets a test pass in an illegal line on purpose.
std::vector<CoordinateMove> Line(const std::string& moves) {
  std::vector<CoordinateMove> line;
  for (const std::string& move : SplitIntoWords(moves)) line.push_back(*ParseCoordinate(move));
  return line;
}

// This waits without a time limit, so judging must have been started and the analyser must be free
// to finish all its work.
void WaitUntilComplete(const GameReview& review) {
  while (!review.Complete()) std::this_thread::yield();
}

TEST(GameReview, StepsThroughTheGameWithinItsBounds) {
  GameReview review(kStart, Line(kScholarsMate));
  ASSERT_EQ(review.Plies(), 7);
  EXPECT_EQ(review.Ply(), 0);
  EXPECT_FALSE(review.ShownMove());
  review.Previous();
  EXPECT_EQ(review.Ply(), 0) << "no step before the start";
  review.Next();
  review.Next();
  EXPECT_EQ(review.Ply(), 2);
  EXPECT_EQ(review.ShownMove()->Src, ParseCoordinate("e7e5")->Src);
  // After an even number of plies from the standard start it is White's turn again.
  EXPECT_EQ(review.Position().WhoseMove, ChessPieceColor::White);
  review.ToEnd();
  EXPECT_EQ(review.Ply(), 7);
  review.Next();
  EXPECT_EQ(review.Ply(), 7) << "no step past the end";
  EXPECT_EQ(review.San(7), "Qxf7#");
  review.JumpTo(6);
  EXPECT_EQ(review.San(review.Ply()), "Nf6");
  EXPECT_EQ(review.Position().WhoseMove, ChessPieceColor::White);
  // A jump outside the game is limited to its nearest end: -3 goes to 0 and 99 to 7.
  review.JumpTo(-3);
  EXPECT_EQ(review.Ply(), 0);
  review.JumpTo(99);
  EXPECT_EQ(review.Ply(), 7);
  review.ToStart();
  EXPECT_EQ(review.Ply(), 0);
}

TEST(GameReview, EndsBeforeAnIllegalMoveAndReadsABadStartAsTheStandardOne) {
  // The pawn on e4 cannot move to e5 because a Black pawn stands there. The review keeps the two
  // plies before it and drops g1f3 too, although that move would be legal on its own.
  GameReview cut(kStart, Line("e2e4 e7e5 e4e5 g1f3"));
  EXPECT_EQ(cut.Plies(), 2);
  GameReview badStart("not a position", Line("e2e4"));
  EXPECT_EQ(badStart.Plies(), 1);
}

TEST(GameReview, TheFullSearchFindsTheBlunderAndTheBetterMove) {
  GameReview review(kStart, Line(kScholarsMate));
  review.StartJudging(MakePositionAnalyser(), {8, 0, 1});
  WaitUntilComplete(review);
  const auto nf6 = review.Verdict(6);
  ASSERT_TRUE(nf6);
  EXPECT_EQ(nf6->San, "Nf6");
  EXPECT_EQ(nf6->Class, MoveClass::Blunder);
  ASSERT_FALSE(nf6->Better.empty());
  EXPECT_NE(nf6->Better.front(), "Nf6");
  // The better move as squares (for the board's arrow) is the first move of the line in words.
  ASSERT_TRUE(nf6->BetterMove);
  // Ply 6 is played from position 5, so the better move has to be written out from there. The
  // board is a copy, so generating moves on it leaves the review untouched.
  Board before = review.PositionAt(5);
  PieceValidMoves::GenerateValidMoves(before);
  EXPECT_EQ(SanText(before, *nf6->BetterMove), nf6->Better.front());
  EXPECT_FALSE(review.Verdict(7)->BetterMove) << "the best move has no better one";
  EXPECT_EQ(review.Verdict(7)->Class, MoveClass::Best);
  // Evaluation 6 belongs to the position after Nf6, where White mates in one.
  EXPECT_EQ(EvalText(*review.Evaluation(6)), "#1");
  const SideSummary black = review.Summary(ChessPieceColor::Black);
  EXPECT_EQ(black.Moves, 3);
  // At least one and not exactly one, since the search may also judge another Black move harshly.
  EXPECT_GE(black.Blunders, 1);
  EXPECT_EQ(review.Summary(ChessPieceColor::White).Blunders, 0);
  EXPECT_LT(black.Accuracy, review.Summary(ChessPieceColor::White).Accuracy);
}

// Hands out one analysis at a time when the test allows it, or when stopped.
class GatedAnalyser final : public PositionAnalyser {
 public:
  PositionAnalysis Analyse(const Board&, const AnalysisLimits&) override {
    std::unique_lock<std::mutex> lock(mutex_);
    // Counting the worker as waiting and notifying lets AwaitIdle see that it has arrived at the
    // gate.
    ++waiting_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return allowed_ > 0 || stopped_; });
    // A stop can wake the worker with nothing allowed, and the count must not fall below zero
    // then.
    if (allowed_ > 0) --allowed_;
    --waiting_;
    // The result is the same after a permit and after a stop, so the review cannot tell from it
    // that an analysis was cut short.
    return {PositionScore::Pawns(0), {}, 1};
  }
  void Stop() override {
    std::lock_guard<std::mutex> lock(mutex_);
    // The flag stays set, so any later analysis returns at once as well.
    stopped_ = true;
    changed_.notify_all();
  }
  void Allow(int analyses) {
    std::unique_lock<std::mutex> lock(mutex_);
    allowed_ += analyses;
    changed_.notify_all();
  }
  // Blocks until the worker waits for its next analysis with none allowed.
  void AwaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Both conditions are needed. Right after Allow(2) the worker may still count as waiting, but
    // two analyses are open. Only when both are used up and the worker has come back for a third
    // is its earlier work finished. It blocks forever if no further analysis is requested.
    changed_.wait(lock, [&] { return waiting_ > 0 && allowed_ == 0; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int allowed_ = 0, waiting_ = 0;
  bool stopped_ = false;
};

TEST(GameReview, VerdictsFillInOneMoveAtATimeWhileTheScreenSteps) {
  GameReview review(kStart, Line(kScholarsMate));
  auto owned = std::make_unique<GatedAnalyser>();
  // The reference is taken before ownership moves to the review, as the test still has to work the
  // gate. It is valid only as long as the review keeps the analyser.
  GatedAnalyser& gate = *owned;
  review.StartJudging(std::move(owned), {1, 0, 1});
  gate.AwaitIdle();
  EXPECT_EQ(review.Judged(), 0);
  EXPECT_FALSE(review.Verdict(1));
  EXPECT_FALSE(review.Evaluation(0));
  // The search never names a move here, so each is judged with two analyses.
  for (int moves = 1; moves <= 3; ++moves) {
    gate.Allow(2);
    gate.AwaitIdle();
    EXPECT_EQ(review.Judged(), moves);
    EXPECT_TRUE(review.Verdict(moves));
    EXPECT_FALSE(review.Verdict(moves + 1));
    // The two sides' summaries count judged moves only, so together they grow by one with each
    // verdict.
    EXPECT_EQ(review.Summary(ChessPieceColor::White).Moves + review.Summary(ChessPieceColor::Black).Moves, moves);
    review.Next();
  }
  EXPECT_FALSE(review.Complete());
  // Four moves are left at two analyses each, which makes 8. No further request follows the last
  // one, so the test waits for completion here and not for the gate.
  gate.Allow(8);
  WaitUntilComplete(review);
  EXPECT_EQ(review.Judged(), 7);
  EXPECT_TRUE(review.Verdict(7));
}

TEST(GameReview, StoppingEndsTheSearchUnderWayAndKeepsNoCutVerdict) {
  auto review = std::make_unique<GameReview>(kStart, Line(kScholarsMate));
  auto owned = std::make_unique<GatedAnalyser>();
  GatedAnalyser& gate = *owned;
  review->StartJudging(std::move(owned), {1, 0, 1});
  // Two analyses complete the first verdict, and the worker is then blocked inside the analysis
  // for the second move.
  gate.Allow(2);
  gate.AwaitIdle();
  review->StopJudging();  // returns only because the blocked analysis is stopped
  EXPECT_EQ(review->Judged(), 1);
  // The stopped analysis still returned an ordinary-looking result, so the review itself has to
  // discard it.
  EXPECT_FALSE(review->Verdict(2));
  review.reset();  // and destroying it afterwards joins nothing twice
}

}  // namespace
