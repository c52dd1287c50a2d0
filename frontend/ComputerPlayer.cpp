/*
 * Runs the computer's search on a background job and plays its move only if the game still stands
 * where the search began. Follow starts or drops a search, RunEngine launches the job after a
 * short wait, and TakeEndedMove collects the result. One record holds the position being searched,
 * and another a position whose search gave no playable move, so that Follow does not start it
 * again until asked or until the position changes.
 */
#include "ComputerPlayer.h"

#include <utility>

#include "host/Scene.h"

using namespace host;

ComputerPlayer::Turn ComputerPlayer::PositionOf(const Engine& engine) {
  return {&engine, engine.GetMoveHistory().size(), engine.GetBoard().ZobristHash};
}

bool ComputerPlayer::ComputerToMove(const Engine& engine) {
  return !engine.TrainingMode && engine.GetBoard().WhoseMove != engine.HumanPlayer;
}

void ComputerPlayer::Follow(const std::shared_ptr<Engine>& engine, GameObject& owner, bool retry, bool ended) {
  const Turn now = PositionOf(*engine);
  const bool itsMove = !ended && ComputerToMove(*engine);
  // A search that found the game over ends as any other: the game then shows the result.
  if (inFlight_ && (!itsMove || inFlight_ != now)) Drop(owner);
  if (retry || gaveUp_ != now) gaveUp_.reset();
  if (!itsMove || inFlight_ || gaveUp_ || engine->IsGameOver()) return;
  inFlight_ = now;
  pending_ = true;
  routine_ = owner.startRoutine(RunEngine(engine));
}

// Unlike Drop, it has no owner through which to stop a waiting routine, so it only clears the
// state.
void ComputerPlayer::Leave() {
  if (job_) job_->Stop();
  if (game_) game_->Thinking = false;
  job_.reset();
  game_.reset();
  inFlight_.reset();
  pending_ = false;
}

void ComputerPlayer::Cancel(GameObject& owner) {
  Drop(owner);
  gaveUp_.reset();
}

void ComputerPlayer::Drop(GameObject& owner) {
  if (pending_) owner.scene().stopRoutine(routine_);
  pending_ = false;
  if (job_) job_->Stop();
  if (game_) game_->Thinking = false;
  job_.reset();
  game_.reset();
  inFlight_.reset();
}

StepFunction ComputerPlayer::RunEngine(std::shared_ptr<Engine> engine) {
  return [this, engine = std::move(engine)](int step) {
    if (step == 0) return Wait::forSeconds(0.1);
    // A stopped job may still be winding down, so the new search waits frame by frame until it has
    // ended.
    if (ThreadedJob::LastJobRunning()) return Wait::nextFrame();  // held back: one search at a time
    auto job = std::make_shared<EngineThread>();
    engine->Thinking = true;
    job->search = engine->PrepareComputerMove();
    if (move) job->move = move;
    job_ = job;
    game_ = engine;
    pending_ = false;
    job->Start();
    return Wait::done();
  };
}

bool ComputerPlayer::Busy() const { return pending_ || Thinking() || ThreadedJob::LastJobRunning(); }

std::optional<ComputerPlayer::EndedMove> ComputerPlayer::TakeEndedMove(Engine& engine) {
  if (job_ == nullptr || !job_->IsDone()) return std::nullopt;
  const std::shared_ptr<EngineThread> job = std::move(job_);
  job_.reset();
  game_.reset();
  engine.Thinking = false;
  EndedMove ended{job->TakeError(), false};
  // Emptied whatever the outcome, so that Follow can start the next search.
  const std::optional<Turn> turn = std::exchange(inFlight_, std::nullopt);
  // Follow drops a move out of step as soon as it is; this is the last look.
  if (job->Result() && ComputerToMove(engine) && turn == PositionOf(engine))
    ended.played = engine.PlayComputerMove(*job->Result());
  if (!ended.played) gaveUp_ = turn;
  return ended;
}
