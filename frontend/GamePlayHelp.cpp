// Undo and Hint of the game screen: taking moves back by playing the game
// again without them, and the hard level's move for the player, searched on
// the worker on a copy of the game.
#include <mutex>
#include <sstream>

#include "GamePlay.h"
#include "host/Host.h"
#include "host/widgets/ButtonWidget.h"

using namespace host;

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

ChessPieceColor SideToMove(const std::string& fen) {
  auto space = fen.find(' ');
  return space != std::string::npos && fen.compare(space + 1, 1, "b") == 0 ? ChessPieceColor::Black
                                                                           : ChessPieceColor::White;
}

}  // namespace

bool GamePlay::ComputerBusy() const {
  return engine->Thinking || enginePending_ || ThreadedJob::LastJobRunning();
}

std::size_t GamePlay::MovesToTakeBack() const {
  std::vector<std::string> moves = Words(engine->GameMoves());
  if (moves.empty()) return 0;
  if (engine->TrainingMode) return 1;
  // Back to before the player's last move: the computer's replies after it, then that move.
  const ChessPieceColor first = SideToMove(engine->GameStartFEN());
  auto moverOf = [&](std::size_t i) {
    bool firstMover = i % 2 == 0;
    return firstMover == (first == ChessPieceColor::White) ? ChessPieceColor::White : ChessPieceColor::Black;
  };
  std::size_t keep = moves.size();
  while (keep > 0 && moverOf(keep - 1) != engine->HumanPlayer) --keep;
  return keep == 0 ? 0 : moves.size() - keep + 1;
}

bool GamePlay::CanUndo() const { return !ComputerBusy() && MovesToTakeBack() > 0; }

void GamePlay::Undo() {
  if (!CanUndo()) return;
  const std::size_t takeBack = MovesToTakeBack();
  std::vector<std::string> moves = Words(engine->GameMoves());
  moves.resize(moves.size() - takeBack);
  std::string kept;
  for (const std::string& move : moves) kept.append(kept.empty() ? "" : " ").append(move);
  // Played again from the start, each move keeps its bookkeeping: the game
  // text, the record with its repetition counts, the fifty-move count, the captures.
  const std::string start = engine->GameStartFEN();
  if (!engine->ReplayGame(start, kept)) {
    host().log().write("Undo could not replay the game");
    return;
  }
  isEndGamePopup = 0;
  if (EndPanel != nullptr) EndPanel->setActive(false);
  if (PromoteImage != nullptr) PromoteImage->setActive(false);
  hint_.reset();
  RebuildChessBoard();
  Message = takeBack == 1 ? "Move Taken Back" : "Moves Taken Back";
  SaveGame();
}

bool GamePlay::CanHint() const {
  if (ComputerBusy() || hintJob_ || isEndGamePopup != 0) return false;
  std::lock_guard lock(engine->BoardMutex);
  if (engine->IsGameOver()) return false;
  return engine->TrainingMode || engine->GetBoard().WhoseMove == engine->HumanPlayer;
}

void GamePlay::Hint() {
  if (!CanHint()) return;
  // A copy of the game with its record, so the search sees the repetitions;
  // the hard level's plain search, whatever the opponent.
  auto helper = std::make_shared<Engine>(engine->FEN());
  helper->SetGameRecord(engine->GetGameRecord());
  helper->PlyDepthSearched = 5;
  helper->GameTimeSettings = Engine::TimeSettings::Moves40In20Minutes;
  auto job = std::make_shared<EngineThread>();
  job->engine = helper;
  hintJob_ = job;
  hintFor_ = engine.get();
  hintPly_ = engine->GetMoveHistory().size();
  hint_.reset();
  helper->Thinking = true;
  Message = "Finding a Hint";
  job->Start();
}

void GamePlay::TakeHint() {
  if (!hintJob_ || hintJob_->engine->Thinking) return;
  std::shared_ptr<EngineThread> job = std::move(hintJob_);
  hintJob_.reset();
  if (std::string error = job->TakeError(); !error.empty()) host().log().write(error);
  const Engine& helper = *job->engine;
  // A hint for a position that has changed meanwhile (a new game) is dropped.
  if (hintFor_ != engine.get() || hintPly_ != engine->GetMoveHistory().size() || helper.GetMoveHistory().empty()) {
    if (Message == "Finding a Hint") Message = "";
    return;
  }
  const MoveContent& move = helper.GetMoveHistory().back();
  hint_ = {move.MovingPiecePrimary.SrcPosition, move.MovingPiecePrimary.DstPosition};
  Message = "Hint: " + move.PgnMove;
}

std::optional<std::array<std::uint8_t, 2>> GamePlay::HintMove() const {
  if (!hint_ || hintFor_ != engine.get() || hintPly_ != engine->GetMoveHistory().size()) return std::nullopt;
  return hint_;
}

void GamePlay::RefreshHelpButtons() {
  // The menu, the PGN panel and the chooser lie over these buttons on some screens: a tap there is the panel's.
  bool covered = false;
  for (const GameObject* panel : {Menu, PNGMenu, PromoteImage})
    covered = covered || (panel != nullptr && panel->activeInHierarchy());
  if (UndoButton != nullptr) UndoButton->interactable = !covered && CanUndo();
  if (HintButton != nullptr) HintButton->interactable = !covered && CanHint();
}
