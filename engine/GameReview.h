#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Board.h"
#include "GameAnalysis.h"
#include "LegalMoves.h"
#include "PositionAnalysis.h"

// A finished game read move by move: its positions, the ply shown, and the
// verdict on each move, filled in by a worker as the search finds them. The
// stepping and the reads are for one thread (the screen's); the worker only
// adds verdicts, under the lock.
class GameReview {
 public:
  // The game from its start (the engine's FEN) through its moves; it ends
  // before the first move that is not legal. A start that cannot be read is
  // the standard start.
  GameReview(const std::string& startFen, const std::vector<CoordinateMove>& moves);
  ~GameReview();  // stops the worker and waits for it
  GameReview(const GameReview&) = delete;
  GameReview& operator=(const GameReview&) = delete;

  int Plies() const { return static_cast<int>(moves_.size()); }
  // 0: the start; n: after the game's n-th move.
  int Ply() const { return ply_; }
  void Next() { JumpTo(ply_ + 1); }
  void Previous() { JumpTo(ply_ - 1); }
  void ToStart() { JumpTo(0); }
  void ToEnd() { JumpTo(Plies()); }
  void JumpTo(int ply);  // held within the game

  const Board& Position() const { return positions_[static_cast<std::size_t>(ply_)]; }
  const Board& PositionAt(int ply) const;
  // The move that led to the shown position; none at the start.
  std::optional<CoordinateMove> ShownMove() const;
  // The n-th move (1-based) in short algebraic text: "Nf6".
  const std::string& San(int ply) const { return sans_[static_cast<std::size_t>(ply - 1)]; }

  // Starts judging every move on a worker, once; later calls do nothing.
  void StartJudging(std::unique_ptr<PositionAnalyser> analyser, const AnalysisLimits& limits);
  // Stops the worker (its search ends soon) and waits for it.
  void StopJudging();
  // Moves judged so far, 0 to Plies(); all of them once the worker is done.
  int Judged() const { return judged_.load(std::memory_order_acquire); }
  bool Complete() const { return Judged() == Plies(); }

  // The verdict on the n-th move (1-based), once judged.
  std::optional<MoveJudgement> Verdict(int ply) const;
  // The value of the position after ply moves from White's side, once known.
  std::optional<PositionScore> Evaluation(int ply) const;
  // One side's counts and accuracy over the moves judged so far.
  SideSummary Summary(ChessPieceColor side) const;

 private:
  std::vector<Board> positions_;  // Plies() + 1, never changed after construction
  std::vector<CoordinateMove> moves_;
  std::vector<std::string> sans_;
  int ply_ = 0;

  mutable std::mutex lock_;
  std::vector<MoveJudgement> verdicts_;  // under lock_, in the game's order
  std::atomic<int> judged_{0};
  std::atomic<bool> stop_{false};
  std::unique_ptr<PositionAnalyser> analyser_;
  AnalysisLimits limits_;
  std::thread worker_;

  void Judge();
};
