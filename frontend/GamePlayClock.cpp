// The game screen's clock: both sides' times, the side to move's running in
// game time (a closed or paused app spends nobody's), a fallen flag, and the
// computer's effort held to the time it has.
#include <algorithm>
#include <cmath>

#include "GamePlay.h"
#include "GameScreenLayout.h"
#include "MatingMaterial.h"
#include "StoredGame.h"
#include "host/Host.h"
#include "host/gui/Design.h"

using namespace host;

namespace {

constexpr std::string_view kTimeControlKey = "TimeControl";  // the New Game screen's choice: "none", "5+0"
constexpr std::int64_t kLowMs = 20'000;                      // shown plainly from here down

ChessPieceColor Other(ChessPieceColor side) {
  return side == ChessPieceColor::White ? ChessPieceColor::Black : ChessPieceColor::White;
}

}  // namespace

void GamePlay::StartClock(const std::optional<GameClock>& clock) {
  clock_ = clock;
  clockSeen_ = moveStarted_ = host().time().time;
  stopAfterMs_ = 0;
  engine_->DepthLimit = 0;
  budgetedTurn_.reset();
  FollowClock();  // a continued game on the computer's move: its budget at once
  ShowClocks();
}

void GamePlay::StartClockFromChoice() {
  SettingsStore& store = host().settings();
  std::optional<TimeControl> control =
      TimeControl::FromChoice(store.hasKey(kTimeControlKey) ? store.getString(kTimeControlKey) : "none");
  StartClock(control ? std::optional<GameClock>(GameClock(*control)) : std::nullopt);
}

void GamePlay::FollowClock() {
  if (!clock_) return;
  std::optional<ChessPieceColor> fell;
  ChessPieceColor toMove = ChessPieceColor::White;
  bool changed = false;
  Reading([&](const Engine& e) {
    const auto& history = e.GetMoveHistory();
    toMove = e.GetBoard().WhoseMove;
    if (history.size() < clock_->Plies()) {
      clock_->TakeBackTo(history.size());
      changed = true;
    }
    for (std::size_t ply = clock_->Plies(); ply < history.size(); ++ply) {
      const ChessPieceColor mover = history[ply].MovingPiecePrimary.PieceColor;
      // A move made after the flag fell does not save it.
      if (clock_->Flagged(mover) && !fell) fell = mover;
      clock_->MoveMade(mover);
      changed = true;
    }
  });
  if (changed) budgetedTurn_.reset();
  // The computer's budget, once for each of its turns: after a move, at a
  // continued game's start, or when it takes the side to move over.
  const bool computersTurn = !engine_->TrainingMode && toMove != engine_->HumanPlayer && !declared_;
  const std::optional<std::size_t> turn = computersTurn ? std::optional<std::size_t>(clock_->Plies()) : std::nullopt;
  if (turn != budgetedTurn_ || changed) {
    budgetedTurn_ = turn;
    moveStarted_ = host().time().time;
    stopAfterMs_ = 0;
    engine_->DepthLimit = 0;
    if (turn) {
      // Its level's effort while it has the time, less when short.
      const std::int64_t left = clock_->Remaining(toMove), increment = clock_->Control().incrementMs;
      const std::int64_t target = std::min(left / 25 + increment * 3 / 4, left / 4);
      stopAfterMs_ = std::max<std::int64_t>(std::min(2 * target, left / 3), 1);
      engine_->DepthLimit = left < 10'000 ? 2 : left < 30'000 ? 3 : 0;
    }
  }
  if (fell) FlagFell(*fell);
}

void GamePlay::RunClock() {
  const double now = host().time().time;
  // Whole milliseconds only, the rest kept for the next frame: frames come far
  // faster than one a millisecond while nothing is drawn.
  const auto spent = static_cast<std::int64_t>(std::floor((now - clockSeen_) * 1000));
  clockSeen_ += static_cast<double>(spent) / 1000;
  if (!clock_ || declared_ || isEndGamePopup_ != 0) return;
  const ChessPieceColor toMove = Reading([](const Engine& e) { return e.GetBoard().WhoseMove; });
  clock_->Spend(toMove, spent);
  const bool computersMove = !engine_->TrainingMode && toMove != engine_->HumanPlayer;
  if (computersMove && computer_.Thinking() && stopAfterMs_ > 0 &&
      (now - moveStarted_) * 1000 >= static_cast<double>(stopAfterMs_)) {
    engine_->Context().stop = true;  // its best move searched so far, at once
    stopAfterMs_ = 0;
  }
  if (!clock_->Flagged(toMove)) return;
  if (computersMove && computer_.Busy()) {
    // Its move comes within a frame or two; the flag is judged when it does.
    engine_->Context().stop = true;
    return;
  }
  FlagFell(toMove);
}

void GamePlay::FlagFell(ChessPieceColor side) {
  if (declared_ || isEndGamePopup_ != 0) return;
  const bool otherCanMate = Reading([side](const Engine& e) { return HasMatingMaterial(e.GetBoard(), Other(side)); });
  Declare(DeclaredEnd::Flag(side, otherCanMate));
}

void GamePlay::ShowClocks() {
  const ChessPieceColor toMove = Reading([](const Engine& e) { return e.GetBoard().WhoseMove; });
  for (ChessPieceColor side : {ChessPieceColor::White, ChessPieceColor::Black}) {
    TextWidget* text = side == ChessPieceColor::White ? scene_.WhiteClockText : scene_.BlackClockText;
    if (text == nullptr) continue;
    text->gameObject().setActive(clock_.has_value());
    if (!clock_) continue;
    if (scene_.Layout != nullptr) text->screenFraction = scene_.Layout->ClockRect(side);
    const std::int64_t left = clock_->Remaining(side);
    const bool running = !declared_ && isEndGamePopup_ == 0 && toMove == side;
    // The bar already names the side: the figures alone fit its slot on one line.
    text->text = ClockText(left);
    text->spoken = std::string(side == ChessPieceColor::White ? "White " : "Black ").append(text->text);
    text->color = left < kLowMs ? design::Current().danger
                  : running     ? design::Current().text
                                : design::Current().textMuted;
  }
}
