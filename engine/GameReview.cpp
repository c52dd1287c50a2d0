/*
 * Replays a finished game into positions, then lets one worker thread judge its moves while
 * another thread steps through and reads. The constructor fills positions_, moves_ and sans_,
 * which both threads then read without a lock; verdicts_ grows under lock_ in game order.
 * StopJudging, also run by the destructor, ends the worker and joins it.
 */
#include "GameReview.h"

#include <algorithm>

#include "FenValidation.h"
#include "PieceValidMoves.h"
#include "SanMove.h"

namespace {
constexpr const char* kStandardStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
}

GameReview::GameReview(const std::string& startFen, const std::vector<CoordinateMove>& moves) {
  auto start = ReadFen(startFen, FenCounter::FullMoves);
  if (!start.position) start = ReadFen(kStandardStart, FenCounter::FullMoves);
  positions_.push_back(*start.position);
  PieceValidMoves::GenerateValidMoves(positions_.back());
  for (const CoordinateMove& move : moves) {
    Board& before = positions_.back();
    auto after = PlayLegalMove(before, move);
    if (!after) break;
    sans_.push_back(SanText(before, move));
    moves_.push_back(move);
    // Comes last because before refers into positions_, and growing the vector may move its
    // elements.
    positions_.push_back(std::move(*after));
  }
}

GameReview::~GameReview() { StopJudging(); }

void GameReview::JumpTo(int ply) { ply_ = std::clamp(ply, 0, Plies()); }

const Board& GameReview::PositionAt(int ply) const {
  return positions_[static_cast<std::size_t>(std::clamp(ply, 0, Plies()))];
}

std::optional<CoordinateMove> GameReview::ShownMove() const {
  if (ply_ == 0) return std::nullopt;
  return moves_[static_cast<std::size_t>(ply_ - 1)];
}

void GameReview::StartJudging(std::unique_ptr<PositionAnalyser> analyser, const AnalysisLimits& limits) {
  // analyser_ stays set after the worker is joined, so a second start is refused even then.
  if (worker_.joinable() || analyser_ || !analyser) return;
  analyser_ = std::move(analyser);
  limits_ = limits;
  worker_ = std::thread([this] { Judge(); });
}

void GameReview::StopJudging() {
  // The flag goes up before the search is stopped; the other way round, Judge could take the
  // shortened search for a full one and store its value.
  stop_.store(true, std::memory_order_release);
  if (analyser_) analyser_->Stop();
  if (worker_.joinable()) worker_.join();
}

void GameReview::Judge() {
  for (int i = 0; i < Plies(); ++i) {
    if (stop_.load(std::memory_order_acquire)) return;
    // JudgeMove takes a board it may change, while the other thread may be reading positions_, so
    // it gets a copy.
    Board before = positions_[static_cast<std::size_t>(i)];
    MoveJudgement verdict = JudgeMove(before, positions_[static_cast<std::size_t>(i + 1)],
                                      moves_[static_cast<std::size_t>(i)], *analyser_, limits_);
    // A stopped search's value is cut short: it is no verdict.
    if (stop_.load(std::memory_order_acquire)) return;
    {
      std::lock_guard<std::mutex> guard(lock_);
      verdicts_.push_back(std::move(verdict));
    }
    // Raised after the verdict is stored: whoever reads Judged() as 3 finds Verdict(3) present.
    judged_.store(i + 1, std::memory_order_release);
  }
}

std::optional<MoveJudgement> GameReview::Verdict(int ply) const {
  std::lock_guard<std::mutex> guard(lock_);
  if (ply < 1 || ply > static_cast<int>(verdicts_.size())) return std::nullopt;
  return verdicts_[static_cast<std::size_t>(ply - 1)];
}

std::optional<PositionScore> GameReview::Evaluation(int ply) const {
  std::lock_guard<std::mutex> guard(lock_);
  if (ply < 0 || verdicts_.empty()) return std::nullopt;
  // No move leads to the start, so its value is the best one found before move 1.
  if (ply == 0) return verdicts_.front().BestBefore;
  if (ply > static_cast<int>(verdicts_.size())) return std::nullopt;
  return verdicts_[static_cast<std::size_t>(ply - 1)].After;
}

SideSummary GameReview::Summary(ChessPieceColor side) const {
  std::lock_guard<std::mutex> guard(lock_);
  return Summarise(verdicts_, side);
}
