// Undo and Hint of the game screen: taking moves back by playing the game
// again without them, and the hard level's move for the player (HintSearch).
#include <utility>

#include "GamePlay.h"
#include "host/Host.h"
#include "host/widgets/ButtonWidget.h"
#include "TextFields.h"

using namespace host;

namespace {

ChessPieceColor SideToMove(const std::string& fen) {
  auto space = fen.find(' ');
  return space != std::string::npos && fen.compare(space + 1, 1, "b") == 0 ? ChessPieceColor::Black
                                                                           : ChessPieceColor::White;
}

}  // namespace

std::size_t GamePlay::MovesToTakeBack() {
  auto [start, played] = Locked([](const Engine& e) { return std::pair(e.GameStartFEN(), e.GameMoves()); });
  std::vector<std::string> moves = SplitIntoWords(played);
  if (moves.empty()) return 0;
  if (engine_->TrainingMode) return 1;
  // Back to before the player's last move: the computer's replies after it, then that move.
  const ChessPieceColor first = SideToMove(start);
  auto moverOf = [&](std::size_t i) {
    bool firstMover = i % 2 == 0;
    return firstMover == (first == ChessPieceColor::White) ? ChessPieceColor::White : ChessPieceColor::Black;
  };
  std::size_t keep = moves.size();
  while (keep > 0 && moverOf(keep - 1) != engine_->HumanPlayer) --keep;
  return keep == 0 ? 0 : moves.size() - keep + 1;
}

bool GamePlay::CanUndo() { return !ComputerBusy() && MovesToTakeBack() > 0; }

void GamePlay::Undo() {
  if (!CanUndo()) return;
  const std::size_t takeBack = MovesToTakeBack();
  // Played again from the start, each move keeps its bookkeeping: the game
  // text, the record with its repetition counts, the fifty-move count, the captures.
  bool replayed = Locked([takeBack](Engine& e) {
    std::vector<std::string> moves = SplitIntoWords(e.GameMoves());
    moves.resize(moves.size() - takeBack);
    std::string kept;
    for (const std::string& move : moves) kept.append(kept.empty() ? "" : " ").append(move);
    return e.ReplayGame(e.GameStartFEN(), kept);
  });
  if (!replayed) {
    host().log().write("Undo could not replay the game");
    return;
  }
  isEndGamePopup_ = 0;
  if (scene_.EndPanel != nullptr) scene_.EndPanel->setActive(false);
  if (scene_.PromoteImage != nullptr) scene_.PromoteImage->setActive(false);
  hint_.Forget();
  RebuildChessBoard();
  message_ = takeBack == 1 ? "Move Taken Back" : "Moves Taken Back";
  SaveGame();
}

bool GamePlay::CanHint() {
  if (ComputerBusy() || isEndGamePopup_ != 0) return false;
  return Locked([](const Engine& e) {
    return !e.IsGameOver() && (e.TrainingMode || e.GetBoard().WhoseMove == e.HumanPlayer);
  });
}

void GamePlay::Hint() {
  if (!CanHint()) return;
  Locked([this](const Engine& e) { hint_.Start(e); });
  message_ = "Finding a Hint";
}

void GamePlay::TakeHint() {
  auto ended = Locked([this](const Engine& e) { return hint_.TakeEnded(e); });
  if (!ended) return;
  if (!ended->error.empty()) host().log().write(ended->error);
  if (!ended->move.empty()) {
    message_ = "Hint: " + ended->move;
  } else if (message_ == "Finding a Hint") {
    message_ = "";
  }
}

std::optional<std::array<std::uint8_t, 2>> GamePlay::HintMove() {
  return Locked([this](const Engine& e) { return hint_.Move(e); });
}

void GamePlay::RefreshHelpButtons() {
  // The menu, the PGN panel and the chooser lie over these buttons on some screens: a tap there is the panel's.
  bool covered = false;
  for (const GameObject* panel : {scene_.Menu, scene_.PNGMenu, scene_.PromoteImage})
    covered = covered || (panel != nullptr && panel->activeInHierarchy());
  if (scene_.UndoButton != nullptr) scene_.UndoButton->interactable = !covered && CanUndo();
  if (scene_.HintButton != nullptr) scene_.HintButton->interactable = !covered && CanHint();
}
