/*
 * Runs a hint search on a copied engine and keeps its answer tied to one game and one move count.
 * Start prepares the copy and the job, TakeEnded is polled until the job is done and stores the
 * squares, and Move gives them out only while the game's address and history length still match.
 */
#include "HintSearch.h"

void HintSearch::Start(const Engine& game) {
  auto helper = std::make_shared<Engine>(game.FEN());
  helper->SetGameRecord(game.GetGameRecord());
  helper->SetStrongSearch(HintNodes);
  helper->GameTimeSettings = Engine::TimeSettings::Moves40In20Minutes;
  auto job = std::make_shared<EngineThread>();
  job->search = helper->PrepareComputerMove();
  helper_ = helper;
  job_ = job;
  for_ = &game;
  ply_ = game.GetMoveHistory().size();
  hint_.reset();
  job->Start();
}

std::optional<HintSearch::Ended> HintSearch::TakeEnded(const Engine& game) {
  if (!job_ || !job_->IsDone()) return std::nullopt;
  // Moving the job and the helper out first means an ended search is reported once, and Running()
  // is false from here on.
  std::shared_ptr<EngineThread> job = std::move(job_);
  job_.reset();
  std::shared_ptr<Engine> helperGame = std::move(helper_);
  Ended ended{job->TakeError(), ""};
  // The copy plays the found move, so its history supplies the squares and the PGN text while the
  // real game stays untouched.
  if (job->Result()) helperGame->PlayComputerMove(*job->Result());
  const Engine& helper = *helperGame;
  // A hint for a position that has changed meanwhile (a new game) is dropped.
  if (for_ != &game || ply_ != game.GetMoveHistory().size() || helper.GetMoveHistory().empty()) return ended;
  const MoveContent& move = helper.GetMoveHistory().back();
  hint_ = {move.MovingPiecePrimary.SrcPosition, move.MovingPiecePrimary.DstPosition};
  ended.move = move.PgnMove;
  return ended;
}

std::optional<std::array<std::uint8_t, 2>> HintSearch::Move(const Engine& game) const {
  if (!hint_ || for_ != &game || ply_ != game.GetMoveHistory().size()) return std::nullopt;
  return hint_;
}
