// Undo and Hint of the game screen: taking moves back by playing the game
// again without them, and the hard level's move for the player (HintSearch).
#include "GamePlay.h"
#include "LegalMoves.h"
#include "host/Host.h"
#include "host/widgets/ButtonWidget.h"

using namespace host;

// Also while the computer waits or thinks: its move is for a position that goes.
bool GamePlay::CanUndo() { return !hint_.Running() && engine_->CanUndo(); }

void GamePlay::Undo() {
  if (!CanUndo()) return;
  const std::size_t takeBack = engine_->MovesToUndo();
  // The replay scores positions in the search's tables: the dropped search, stopped, ends first.
  computer_.Cancel(gameObject());
  ThreadedJob::WaitForLast();
  if (!engine_->TakeBack(takeBack)) {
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

std::optional<std::array<std::uint8_t, 2>> GamePlay::HintMove() { return hint_.Move(*engine_); }

void GamePlay::RefreshHelpButtons() {
  // While the menu, the PGN panel or the chooser is open the game waits for it (some lie over these buttons).
  bool covered = false;
  for (const GameObject* panel : {scene_.Menu, scene_.PNGMenu, scene_.PromoteImage})
    covered = covered || (panel != nullptr && panel->activeInHierarchy());
  if (scene_.UndoButton != nullptr) scene_.UndoButton->interactable = !covered && CanUndo();
  if (scene_.HintButton != nullptr) scene_.HintButton->interactable = !covered && CanHint();
}
