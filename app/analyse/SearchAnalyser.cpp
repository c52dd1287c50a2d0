// The position analyser on the engine's search.
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "Engine.h"
#include "FenValidation.h"
#include "PositionAnalysis.h"
#include "SearchInfo.h"

namespace {

using Clock = std::chrono::steady_clock;

// Bounds the deepening when no depth is asked for, and cuts a larger request down to it.
constexpr int kMaxDepth = 12;

// The search's value text ("cp 31", "mate -2") as a score.
PositionScore FromScoreText(const std::string& text) {
  // The number starts after the space: "mate -2" gives -2. In a text without a space npos + 1
  // wraps to 0, so reading starts at the beginning.
  const int number = std::atoi(text.c_str() + text.find(' ') + 1);
  if (text.rfind("mate", 0) == 0) return PositionScore::MateIn(number);
  return PositionScore::Pawns(number);
}

// Ends a search at its deadline, unless the search ends first.
class Deadline {
 public:
  Deadline(SearchContext& context, Clock::time_point at)
      : thread_([this, &context, at] {
          std::unique_lock lock(mutex_);
          // The wait returns false when the time is up and finished_ is still unset; only then is
          // the search told to stop.
          if (!done_.wait_until(lock, at, [this] { return finished_; })) context.stop = true;
        }) {}
  // Setting the flag under the mutex keeps the wake-up from being lost. The join makes sure that
  // the thread no longer touches the context once the object is gone.
  ~Deadline() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    done_.notify_all();
    thread_.join();
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  // Declared last because members are built in this order: the thread starts at once and uses the
  // mutex, the condition and the flag.
  std::thread thread_;
};

class SearchAnalyser final : public PositionAnalyser {
 public:
  // Each analyser owns its engine and search context, so a stop meant for one search does not
  // reach another analyser's.
  SearchAnalyser() : engine_(*ReadFen(Engine::StartFen, FenCounter::FullMoves).position, std::make_shared<SearchContext>(), Engine::OpeningBookUse::None) {}

  PositionAnalysis Analyse(const Board& position, const AnalysisLimits& limits) override {
    Board root(position);
    root.BlackMate = root.WhiteMate = false;
    Engine::Regenerate(root);
    PositionAnalysis result;
    // Without a legal move there is nothing to search: in check it is mate, otherwise stalemate
    // with the value 0. The line stays empty.
    if (LegalMoves(root).empty()) {
      const bool inCheck = root.WhoseMove == ChessPieceColor::White ? root.WhiteCheck : root.BlackCheck;
      result.Score = inCheck ? PositionScore::Mated() : PositionScore::Pawns(0);
      return result;
    }

    SearchContext& context = engine_.Context();
    // A deadline may have left this set for the previous position. It must be cleared before the
    // new Deadline starts, or a stop could be wiped out.
    context.stop = false;
    const int deepest = limits.Depth > 0 ? std::min(limits.Depth, kMaxDepth) : kMaxDepth;
    const auto start = Clock::now();
    std::optional<Deadline> deadline;
    if (limits.MillisPerMove > 0) deadline.emplace(context, start + std::chrono::milliseconds(limits.MillisPerMove));
    std::int32_t nodes = 0, quiescence = 0;
    for (int depth = 1; depth <= deepest; ++depth) {
      // The search works on a copy, so that root stays as it is for the line, promotion and score
      // below and for the next depth.
      Board pass(root);
      Engine::Regenerate(pass);
      const MoveContent move = engine_.SearchPosition(pass, static_cast<std::uint8_t>(depth), nodes, quiescence);
      if (context.Stopped() && !result.Line.empty()) break;  // the depth under way counts only when none finished
      std::vector<CoordinateMove> line = LegalLine(root, context.PrincipalLine);
      const std::uint8_t src = move.MovingPiecePrimary.SrcPosition, dst = move.MovingPiecePrimary.DstPosition;
      const CoordinateMove first{src, dst, IsPromotion(root, src, dst) ? ChessPieceType::Queen : ChessPieceType::None};
      // The line has to begin with the move the search returned; if the principal line is empty or
      // begins otherwise, that move stands alone.
      if (line.empty() || !(line.front() == first)) line = {first};
      result.Line = std::move(line);
      result.Score = FromScoreText(ScoreText(context.BestScore, root, result.Line, depth));
      result.Depth = depth;
      if (context.Stopped() || result.Score.Mate) break;
      // A next depth costs several times the last: not begun when it cannot end in time.
      if (limits.MillisPerMove > 0 && (Clock::now() - start) * 4 > std::chrono::milliseconds(limits.MillisPerMove))
        break;
    }
    return result;
  }

 private:
  Engine engine_;
};

}  // namespace

std::unique_ptr<PositionAnalyser> MakePositionAnalyser() { return std::make_unique<SearchAnalyser>(); }
