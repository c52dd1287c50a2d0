// The opponent on the game screen: the stored level's opponent plays, with
// its name and rating shown; a finished game is marked, paid in gold against
// a ladder level, and offers the next opponent.
#include <limits>

#include "GamePlay.h"
#include "Ladder.h"
#include "NewGameChoices.h"
#include "Opponent.h"
#include "host/Host.h"

using namespace host;

void GamePlay::SetStoredOpponent() { SetOpponent(ladder::StoredLevel(host().settings())); }

void GamePlay::SetOpponent(int level) {
  // A seed of its own for each game: the same level plays a new game each time.
  Host& h = host();
  auto high = static_cast<std::uint32_t>(h.randomRange(0, std::numeric_limits<int>::max()));
  auto low = static_cast<std::uint32_t>(h.randomRange(0, std::numeric_limits<int>::max()));
  engine_->SetOpponentLevel(level, static_cast<std::uint64_t>(high) << 32 | low);
  ShowOpponentName();
}

void GamePlay::ShowOpponentName() {
  // Two people at one device play no computer: the far bar names only its side.
  if (scene_.OpponentText != nullptr)
    scene_.OpponentText->text = engine_->TrainingMode ? "" : CurrentOpponent().NameAndRating();
}

OpponentEntry GamePlay::CurrentOpponent() const {
  const OpponentLevel* level = engine_->GetOpponentLevel();
  return opponent_catalogue::All()[opponent_catalogue::IndexOf(level != nullptr ? level->Number : 0, ReadsAsEasy())];
}

std::string GamePlay::PayLadderResult() {
  offered_.reset();
  if (scene_.OfferButton != nullptr) scene_.OfferButton->setActive(false);
  if (engine_->TrainingMode) return "";
  ladder::Outcome outcome;
  const PGN::Result result = GameResult();
  const PGN::Result won = engine_->HumanPlayer == ChessPieceColor::White ? PGN::Result::White : PGN::Result::Black;
  outcome = result == PGN::Result::Tie ? ladder::Outcome::Draw
            : result == won            ? ladder::Outcome::Win
                                       : ladder::Outcome::Loss;
  const ladder::Result recorded = ladder::RecordResult(host(), CurrentOpponent(), outcome);
  offered_ = recorded.offered;
  if (offered_ && scene_.OfferButton != nullptr && scene_.OfferText != nullptr) {
    scene_.OfferText->text = std::string("Next: ").append(offered_->Label());
    scene_.OfferButton->setActive(true);
  }
  return recorded.earned > 0 ? std::string("+").append(std::to_string(recorded.earned)).append(" gold") : "";
}

void GamePlay::PlayOffered() {
  if (!offered_ || computer_.Thinking()) return;
  const OpponentEntry next = *offered_;
  new_game::StoreOpponent(host().settings(), next);
  // The finished game's engine carries the opponent into the new one.
  SetOpponent(next.Level);
  if (next.Level == 0) {
    if (next.Easy)
      SetEasy();
    else
      SetHard();
  }
  StartGameAs(engine_->HumanPlayer);
}
