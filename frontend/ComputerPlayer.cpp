/*
 * Carries one computer move at a time from request to result. Request sets pending_ and starts a
 * routine; the routine waits, starts the job and clears pending_; TakeEndedMove, polled by the
 * game, collects the ended job and frees the place for the next.
 */
#include "ComputerPlayer.h"

#include <mutex>

#include "host/Scene.h"

using namespace host;

void ComputerPlayer::Request(const std::shared_ptr<Engine>& engine, GameObject& owner) {
  if (pending_) return;
  {
    std::lock_guard lock(engine->BoardMutex);
    if (engine->IsGameOver()) return;  // after the result nobody moves
  }
  pending_ = true;
  routine_ = owner.startRoutine(RunEngine(engine));
}

void ComputerPlayer::RequestIfItsTurn(const std::shared_ptr<Engine>& engine, GameObject& owner) {
  ChessPieceColor toMove;
  {
    std::lock_guard lock(engine->BoardMutex);
    toMove = engine->GetBoard().WhoseMove;
  }
  if (toMove == engine->HumanPlayer) return;
  if (Thinking()) {
    askedAgain_ = true;
    return;
  }
  Request(engine, owner);
}

void ComputerPlayer::Cancel(GameObject& owner) {
  // The routine holds a bare `this` and would still start a job for the old game, so it is stopped
  // before the state is cleared.
  if (pending_) owner.scene().stopRoutine(routine_);
  pending_ = false;
  askedAgain_ = false;
  job_.reset();
}

StepFunction ComputerPlayer::RunEngine(std::shared_ptr<Engine> engine) {
  return [this, engine = std::move(engine)](int step) {
    if (step == 0) {
      // Two-player mode drops the request here, before any wait.
      if (engine->TrainingMode) {
        pending_ = false;
        return Wait::done();
      }
      return Wait::forSeconds(0.1);
    }
    if (ThreadedJob::LastJobRunning()) return Wait::nextFrame();  // held back: one search at a time
    auto job = std::make_shared<EngineThread>();
    job->engine = engine;
    // An empty `move` must not replace the job's default, since calling an empty function throws.
    if (move) job->move = move;
    job_ = job;
    pending_ = false;
    job->Start();
    return Wait::done();
  };
}

bool ComputerPlayer::Thinking() const { return job_ != nullptr && !job_->IsDone(); }

bool ComputerPlayer::Busy() const { return pending_ || Thinking() || ThreadedJob::LastJobRunning(); }

std::optional<ComputerPlayer::EndedMove> ComputerPlayer::TakeEndedMove() {
  if (job_ == nullptr || !job_->IsDone()) return std::nullopt;
  // askedAgain_ is copied out before it is cleared for the next job.
  EndedMove ended{job_->TakeError(), askedAgain_};
  job_.reset();
  askedAgain_ = false;
  return ended;
}
