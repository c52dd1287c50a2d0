// Undo and Hint of the game screen: taking moves back by playing the game
// again without them, and the hard level's move for the player (HintSearch).
#include "GamePlay.h"
#include "LegalMoves.h"
#include "host/Host.h"
#include "host/widgets/ButtonWidget.h"

using namespace host;

std::size_t GamePlay::MovesToTakeBack() {
  const Engine& e = *engine_;
  const auto& history = e.GetMoveHistory();
  if (history.empty()) return 0;
  if (e.TrainingMode) return 1;
  // Back to before the player's last move: the computer's replies after it, then that move.
  std::size_t keep = history.size();
  while (keep > 0 && history[keep - 1].MovingPiecePrimary.PieceColor != e.HumanPlayer) --keep;
  return keep == 0 ? 0 : history.size() - keep + 1;
}

// Also while the computer waits or thinks: its move is for a position that goes.
bool GamePlay::CanUndo() { return !hint_.Running() && MovesToTakeBack() > 0; }

void GamePlay::Undo() {
  if (!CanUndo()) return;
  const std::size_t takeBack = MovesToTakeBack();
  // The replay scores positions in the search's tables: the dropped search, stopped, ends first.
  computer_.Cancel(gameObject());
  ThreadedJob::WaitForLast();
  // Played again from the start, each move keeps its bookkeeping: the game
  // text, the record with its repetition counts, the fifty-move count, the captures.
  const auto& history = engine_->GetMoveHistory();
  std::string kept;
  for (std::size_t i = 0; i + takeBack < history.size(); ++i) {
    kept.append(kept.empty() ? "" : " ").append(ToCoordinate(history[i]));
  }
  bool replayed = engine_->ReplayGame(engine_->GameStartFEN(), kept);
  if (!replayed) {
    host().log().write("Undo could not replay the game");
    return;
  }
  isEndGamePopup_ = 0;
  declared_.reset();  // a resignation or a fallen flag is taken back with the moves; the clocks go back too
  if (scene_.EndPanel != nullptr) scene_.EndPanel->setActive(false);
  if (scene_.PromoteImage != nullptr) scene_.PromoteImage->setActive(false);
  hint_.Forget();
  RebuildChessBoard();
  message_ = takeBack == 1 ? "Move Taken Back" : "Moves Taken Back";
  SaveGame();
  StartComputerIfItsTurn();
}

bool GamePlay::CanHint() {
  if (ComputerBusy() || isEndGamePopup_ != 0) return false;
  const Engine& e = *engine_;
  return !e.IsGameOver() && (e.TrainingMode || e.GetBoard().WhoseMove == e.HumanPlayer);
}

void GamePlay::Hint() {
  if (!CanHint()) return;
  hint_.Start(*engine_);
  message_ = "Finding a Hint";
}

void GamePlay::TakeHint() {
  auto ended = hint_.TakeEnded(*engine_);
  if (!ended) return;
  if (!ended->error.empty()) host().log().write(ended->error);
  if (!ended->move.empty()) {
    message_ = "Hint: " + ended->move;
  } else if (message_ == "Finding a Hint") {
    message_ = "";
  }
}

std::optional<std::array<std::uint8_t, 2>> GamePlay::HintMove() {
  return hint_.Move(*engine_);
}

void GamePlay::RefreshHelpButtons() {
  // While the menu, the PGN panel or the chooser is open the game waits for it (some lie over these buttons).
  bool covered = false;
  for (const GameObject* panel : {scene_.Menu, scene_.PNGMenu, scene_.PromoteImage})
    covered = covered || (panel != nullptr && panel->activeInHierarchy());
  if (scene_.UndoButton != nullptr) scene_.UndoButton->interactable = !covered && CanUndo();
  if (scene_.HintButton != nullptr) scene_.HintButton->interactable = !covered && CanHint();
}
