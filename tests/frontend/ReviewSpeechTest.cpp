// What a screen reader hears on the review screen: each step's move with its
// verdict, the verdict again when it comes in for the move shown, and the
// judging's progress at quarters of the game, not at every move judged.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ReviewScreen.h"
#include "ReviewSpeech.h"
#include "TextFields.h"

namespace {

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

std::vector<CoordinateMove> Line(const std::string& moves) {
  std::vector<CoordinateMove> line;
  for (const std::string& move : SplitIntoWords(moves)) line.push_back(*ParseCoordinate(move));
  return line;
}

// The full search, one position at a time as the test lets it: the worker
// waits before each search until the test allows it.
struct Gate {
  std::mutex lock;
  std::condition_variable changed;
  int allowed = 0, entered = 0;
  bool stopped = false;
};

class GatedAnalyser : public PositionAnalyser {
 public:
  explicit GatedAnalyser(std::shared_ptr<Gate> gate) : gate_(std::move(gate)), inner_(MakePositionAnalyser()) {}
  PositionAnalysis Analyse(const Board& position, const AnalysisLimits& limits) override {
    {
      std::unique_lock<std::mutex> guard(gate_->lock);
      const int mine = ++gate_->entered;
      gate_->changed.notify_all();
      gate_->changed.wait(guard, [&] { return gate_->allowed >= mine || gate_->stopped; });
    }
    return inner_->Analyse(position, limits);
  }
  void Stop() override {
    {
      std::lock_guard<std::mutex> guard(gate_->lock);
      gate_->stopped = true;
    }
    gate_->changed.notify_all();
    inner_->Stop();
  }

 private:
  std::shared_ptr<Gate> gate_;
  std::unique_ptr<PositionAnalyser> inner_;
};

// Lets the waiting search run, then waits until the worker waits for the next one or is done.
void AllowOne(Gate& gate, const GameReview& review) {
  std::unique_lock<std::mutex> guard(gate.lock);
  gate.allowed = gate.entered;
  gate.changed.notify_all();
  const int next = gate.entered + 1;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (gate.entered < next && !review.Complete() && std::chrono::steady_clock::now() < until)
    gate.changed.wait_for(guard, std::chrono::milliseconds(5));
}

bool IsProgress(const std::string& line) { return line.rfind("Judging", 0) == 0 || line.rfind("Every", 0) == 0; }

TEST(ReviewSpeech, SaysEachStepAndTheJudgingAtQuartersNotAtEveryMoveJudged) {
  GameReview review(kStart, Line("e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 e1g1 g8f6"));
  ASSERT_EQ(review.Plies(), 8);
  auto gate = std::make_shared<Gate>();
  review.StartJudging(std::make_unique<GatedAnalyser>(gate), {4, 0, 1});
  ReviewSpeech speech;
  std::vector<std::string> progress;
  auto take = [&](const std::vector<std::string>& said) {
    for (const std::string& line : said)
      if (IsProgress(line)) progress.push_back(line);
  };
  std::vector<std::string> said = speech.Update(review);
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.front(), "The start");
  take(said);
  for (int round = 0; round < 40 && !review.Complete(); ++round) {
    AllowOne(*gate, review);
    const int before = review.Ply();
    review.Next();
    said = speech.Update(review);
    take(said);
    if (review.Ply() != before) {
      ASSERT_FALSE(said.empty());
      EXPECT_EQ(said.front(), ReviewSpeech::MoveSpoken(review, review.Ply())) << "a step says its move first";
    }
  }
  ASSERT_TRUE(review.Complete());
  said = speech.Update(review);
  take(said);
  ASSERT_EQ(progress.size(), 5u) << ::testing::PrintToString(progress);
  EXPECT_EQ(progress[0], "Judging the moves: 0 of 8");
  EXPECT_EQ(progress[1], "Judging the moves: 2 of 8");
  EXPECT_EQ(progress[2], "Judging the moves: 4 of 8");
  EXPECT_EQ(progress[3], "Judging the moves: 6 of 8");
  EXPECT_EQ(progress[4].rfind("Every move judged. White: ", 0), 0u) << progress[4];
  EXPECT_NE(progress[4].find("; Black: "), std::string::npos) << progress[4];
  // The last move was shown before its verdict came: it is said again, judged.
  EXPECT_EQ(review.Ply(), 8);
  const std::string last = ReviewSpeech::MoveSpoken(review, 8);
  EXPECT_EQ(last.rfind("4... Nf6, ", 0), 0u) << last;
  EXPECT_EQ(last.find("not judged"), std::string::npos) << last;
  EXPECT_TRUE(speech.Update(review).empty()) << "nothing new, nothing said";
}

TEST(ReviewSpeech, NamesTheBlunderWithTheBetterMoveAndTheMateItAllows) {
  // 1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7#
  GameReview review(kStart, Line("e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7"));
  review.StartJudging(MakePositionAnalyser(), {8, 0, 1});
  while (!review.Complete()) std::this_thread::yield();
  const std::string nf6 = ReviewSpeech::MoveSpoken(review, 6);
  EXPECT_EQ(nf6.rfind("3... Nf6, a blunder; better was ", 0), 0u) << nf6;
  EXPECT_EQ(nf6.find("better was Nf6"), std::string::npos) << nf6;
  EXPECT_TRUE(nf6.ends_with("; White mates in 1")) << nf6;
  EXPECT_EQ(ReviewSpeech::MoveSpoken(review, 7), "4. Qxf7#, the best move; checkmate");
}

TEST(ReviewSpeech, TheSpeechAndTheScreenNumberTheMovesFromTheStartPositionsMoveNumber) {
  GameReview review("6k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 20", Line("g8f8 g1f1"));
  ASSERT_EQ(review.Plies(), 2);
  EXPECT_EQ(ReviewSpeech::MoveSpoken(review, 1), "20... Kf8, not judged yet");
  EXPECT_EQ(ReviewSpeech::MoveSpoken(review, 2), "21. Kf1, not judged yet");
  EXPECT_EQ(ReviewSpeech::MoveSpoken(review, 0), "The start");
  // The screen's own line numbers them alike.
  EXPECT_EQ(ReviewScreen::MoveWords(review, 1), "Move 1 of 2: 20... Kf8");
  EXPECT_EQ(ReviewScreen::MoveWords(review, 2), "Move 2 of 2: 21. Kf1");
}

}  // namespace
