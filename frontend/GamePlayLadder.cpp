// The ladder on the game screen: the stored level's opponent plays, with its
// name and rating shown, and a finished game against it pays gold.
#include <limits>

#include "GamePlay.h"
#include "Ladder.h"
#include "Opponent.h"
#include "host/Host.h"

using namespace host;

void GamePlay::SetStoredOpponent() { SetOpponent(ladder::StoredLevel(host())); }

void GamePlay::SetOpponent(int level) {
  // A seed of its own for each game: the same level plays a new game each time.
  Host& h = host();
  auto high = static_cast<std::uint32_t>(h.randomRange(0, std::numeric_limits<int>::max()));
  auto low = static_cast<std::uint32_t>(h.randomRange(0, std::numeric_limits<int>::max()));
  engine_->SetOpponentLevel(level, static_cast<std::uint64_t>(high) << 32 | low);
  if (scene_.OpponentText == nullptr) return;
  scene_.OpponentText->text.clear();
  // Appending sidesteps a false -Wrestrict of GCC 12 on operator+.
  if (const OpponentLevel* opponent = engine_->GetOpponentLevel()) {
    scene_.OpponentText->text.append(opponent->Name).append(" (").append(std::to_string(opponent->Rating)).append(")");
  }
}

std::string GamePlay::PayLadderResult() {
  const OpponentLevel* opponent = engine_->GetOpponentLevel();
  if (opponent == nullptr || engine_->TrainingMode) return "";
  ladder::Outcome outcome;
  const PGN::Result result = GameResult();
  const PGN::Result won = engine_->HumanPlayer == ChessPieceColor::White ? PGN::Result::White : PGN::Result::Black;
  outcome = result == PGN::Result::Tie ? ladder::Outcome::Draw : result == won ? ladder::Outcome::Win : ladder::Outcome::Loss;
  Host& h = host();
  const int unlockedBefore = ladder::UnlockedLevels(h);
  const int earned = ladder::RecordResult(h, opponent->Number, outcome);
  std::string text;
  if (earned > 0) text.append("+").append(std::to_string(earned)).append(" gold");
  if (ladder::UnlockedLevels(h) > unlockedBefore) {
    if (const OpponentLevel* next = Opponent::Level(unlockedBefore + 1)) {
      text.append(text.empty() ? "" : ", ").append(next->Name).append(" is open");
    }
  }
  return text;
}
