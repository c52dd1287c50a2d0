#include "DrawOffer.h"

#include "TextFields.h"

namespace {
int MoveNumber(const std::string& fen) {
  const std::vector<std::string> fields = SplitIntoWords(fen);
  if (fields.size() < 6) return 1;
  int number = 0;
  for (char c : fields[5])
    if (c >= '0' && c <= '9' && number < 100000) number = number * 10 + (c - '0');
  return number;
}
}  // namespace

void DrawOffer::Start(const Engine& game) {
  auto helper = std::make_shared<Engine>(game.FEN());
  helper->SetGameRecord(game.GetGameRecord());
  auto value = std::make_shared<std::atomic<std::int32_t>>(0);
  auto job = std::make_shared<EngineThread>();
  // The worker uses the helper alone, a copy of the game; no computer's move is played.
  job->search.emplace();
  job->move = [helper, value](ComputerSearch&) {
    Engine& e = *helper;
    Board position(e.GetBoard());
    Engine::Regenerate(position);
    if (Engine::DeclinesToMove(position)) return ComputerMoveResult{};  // the board has ended the game
    std::int32_t nodes = 0, quiescence = 0;
    e.SearchPosition(position, kDepth, nodes, quiescence);
    *value = e.Context().BestScore;
    return ComputerMoveResult{};
  };
  job_ = job;
  value_ = value;
  for_ = &game;
  ply_ = game.GetMoveHistory().size();
  moveNumber_ = MoveNumber(game.FEN());
  job->Start();
}

std::optional<DrawOffer::Answer> DrawOffer::TakeAnswer(const Engine& game) {
  if (!job_ || !job_->IsDone()) return std::nullopt;
  std::shared_ptr<EngineThread> job = std::move(job_);
  job_.reset();
  if (for_ != &game || ply_ != game.GetMoveHistory().size()) return std::nullopt;
  Answer answer{job->TakeError(), false};
  // The search values the position for the player, who is to move.
  answer.accepted = answer.error.empty() && Accepts(-value_->load(), moveNumber_);
  return answer;
}
