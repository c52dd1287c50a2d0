// What the game screen shows beside the board itself (BoardView): the view
// and its label, the status line, the menu and PGN panels and the sound switch.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "CapturedPieces.h"
#include "GUIHelper.h"
#include "GamePlay.h"
#include "GameScreenLayout.h"
#include "MenuToggleNames.h"
#include "Opponent.h"
#include "PGN.h"
#include "Search.h"
#include "host/AudioSource.h"
#include "host/Host.h"
#include "host/gui/Design.h"

using namespace host;

// Rebuilds the pieces and marks before switching the camera, and only then lets the computer start
// if the side to move is its own. SetCamera also replaces the status message with the name of the
// view.
void GamePlay::RunAndRefreshChessBoard() {
  RebuildChessBoard();
  SetCamera();
  StartComputerIfItsTurn();
}

// Both squares are cleared first, so the marks gathered by DrawBoard do not carry a selection over
// into the rebuilt view. The pieces are drawn at once instead of waiting for the next lateUpdate.
void GamePlay::RebuildChessBoard() {
  CurrentSource = {};
  CurrentDestination = {};
  view_.Rebuild(host().scene(), twoDMode_, HumanPlaysBlack());
  DrawBoard();
  if (scene_.Menu != nullptr) scene_.Menu->setActive(false);
}

void GamePlay::SetCamera() {
  view_.ShowView(twoDMode_, HumanPlaysBlack());
  if (scene_.Layout != nullptr) scene_.Layout->ShowView(!twoDMode_, HumanPlaysBlack());
  if (scene_.CameraText != nullptr) scene_.CameraText->text = twoDMode_ ? "3D Mode" : "2D Mode";
  message_ = twoDMode_ ? "2D Mode" : "3D Mode";
  if (scene_.Menu != nullptr) scene_.Menu->setActive(false);
}

// Collects the marks afresh on each call, so nothing has to be erased when a selection, drag or
// hint ends. lateUpdate calls it every time it runs, with the current time passed on to the view.
void GamePlay::DrawBoard() {
  BoardView::Marks marks;
  marks.selected = SelectedSquare();
  marks.showTargets = !computer_.Thinking();
  marks.hover = input_.HoverSquare();
  marks.dragged = input_.DraggedSquare();
  marks.draggedTo = input_.DraggedTo();
  marks.hint = HintMove();
  view_.Draw(*engine_, host().time().time, marks);
}

// The flag has to flip first, because both calls below read it to choose pieces, camera and label.
void GamePlay::ChangeCamera() {
  twoDMode_ = !twoDMode_;
  RebuildChessBoard();
  SetCamera();
}

void GamePlay::ToggleMenu() {
  if (scene_.Menu == nullptr) return;
  bool opening = !scene_.Menu->activeInHierarchy();
  // The menu takes the end panel's place; the finished board stays read-only.
  if (opening && scene_.EndPanel != nullptr) scene_.EndPanel->setActive(false);
  scene_.Menu->setActive(opening);
}

// The label and the message tell the state after the tap. The closing ToggleMenu shuts the menu
// this button sits in; called with the menu closed, it would open it instead.
void GamePlay::ToggleSound() {
  auto* sound = gameObject().getComponent<AudioSource>();
  std::string text = "Sound On";
  if (sound != nullptr && sound->enabled()) {
    sound->setEnabled(false);
    text = "Sound Off";
  } else if (sound != nullptr) {
    sound->setEnabled(true);
  }
  if (scene_.SoundText != nullptr) scene_.SoundText->text = text;
  message_ = text;
  ToggleMenu();
}

void GamePlay::ShowPNG() {
  ToggleMenu();
  pngString_ = GetPGNString();
  pgnView_.scrollToStart();
  if (scene_.SharePNGButton != nullptr) scene_.SharePNGButton->setActive(host().platform().canShare());
  if (scene_.PNGMenu != nullptr) scene_.PNGMenu->setActive(true);
  if (scene_.Layout != nullptr) scene_.Layout->apply();  // the game's buttons it covers go at once
}

void GamePlay::ClosePNG() {
  if (scene_.PNGMenu != nullptr) scene_.PNGMenu->setActive(false);
  if (scene_.Layout != nullptr) scene_.Layout->apply();
}

PGN::Result GamePlay::GameResult() {
  if (declared_) return declared_->Result();
  return Reading([](const Engine& e) {
    if (!e.IsGameOver()) return PGN::Result::Ongoing;
    return e.GetBoard().WhiteMate ? PGN::Result::Black : e.GetBoard().BlackMate ? PGN::Result::White : PGN::Result::Tie;
  });
}

std::string GamePlay::PlayerName(ChessPieceColor side) {
  const bool twoPlayers = engine_->TrainingMode;
  if (!twoPlayers && side != engine_->HumanPlayer) return CurrentOpponent().NameAndRating();
  std::string name;
  SettingsStore& store = host().settings();
  if (store.hasKey(kPlayerNameKey)) name = store.getString(kPlayerNameKey);
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
  name.erase(0, std::min(name.find_first_not_of(" \t"), name.size()));
  if (twoPlayers) {
    // Two people: the named one plays White.
    if (side == ChessPieceColor::Black) return "Player 2";
    return name.empty() ? "Player 1" : name;
  }
  return name.empty() ? "Player" : name;
}

PGN::Game GamePlay::GameRecord() {
  PGN::Game game;
  game.white = PlayerName(ChessPieceColor::White);
  game.black = PlayerName(ChessPieceColor::Black);
  game.result = GameResult();
  game.moves = Reading([&game](const Engine& e) {
    game.startFen = e.HistoryStartFEN;
    return e.GetMoveHistory();
  });
  if (clock_) game.timeControl = clock_->Control().PgnText();
  if (declared_)
    game.termination = declared_->Termination();
  else if (game.result != PGN::Result::Ongoing)
    game.termination = "normal";
  return game;
}

std::string GamePlay::GetPGNString() {
  PGN::Game game = GameRecord();
  return PGN::PanelText(game);
}

std::string GamePlay::ExportPGN() {
  PGN::Game game = GameRecord();
  return PGN::ExportText(game);
}

std::string GamePlay::StatusText() {
  if (computer_.Thinking()) {
    int progress = engine_->Progress();
    // Dropped here, so that an old message does not come back once the computer has moved.
    message_ = "";
    // Appending sidesteps a false -Wrestrict of GCC 12 on operator+.
    std::string text = "Thinking ";
    // A progress of 42 reads "Thinking 42%", while 100 is shown as "Thinking 0%".
    text.append(std::to_string(progress == 100 ? 0 : progress)).append("%");
    return text;
  }
  if (!message_.empty()) return message_;
  return TurnState();
}

std::string GamePlay::TurnState() {
  if (declared_) {
    const PGN::Result result = declared_->Result();
    return result == PGN::Result::Tie ? "Tie" : result == PGN::Result::White ? "White Wins" : "Black Wins";
  }
  return Reading([](const Engine& e) -> std::string {
    const Board& board = e.GetBoard();
    if (board.WhiteMate) return "Black Wins";
    if (board.BlackMate) return "White Wins";
    if (e.IsTie()) return "Tie";
    if (board.BlackCheck) return "Black Check";
    if (board.WhiteCheck) return "White Check";
    return board.WhoseMove == ChessPieceColor::Black ? "Black's Turn" : "White's Turn";
  });
}

void GamePlay::RefreshPlayerBars() {
  std::optional<ChessPieceColor> toMove;
  CapturedPieces captured = Reading([&toMove](const Engine& e) {
    if (!e.IsGameOver()) toMove = e.GetBoard().WhoseMove;
    return CapturedPieces::Of(e.GetBoard(), e.GetMoveHistory());
  });
  for (ChessPieceColor side : {ChessPieceColor::White, ChessPieceColor::Black}) {
    auto s = static_cast<std::size_t>(side);
    if (TextWidget* name = scene_.PlayerNames[s])
      name->color = toMove == side ? design::Current().text : design::Current().textMuted;
    TextWidget* text = scene_.CapturedTexts[s];
    if (text == nullptr) continue;
    text->text = captured.Glyphs(side);
    text->spoken = captured.Words(side);
  }
}

void GamePlay::RefreshMoveList() {
  Reading([this](const Engine& e) {
    const std::vector<MoveContent>& history = e.GetMoveHistory();
    bool same = history.size() == moves_.size() && (history.empty() || history.back().PgnMove == moves_.back().text);
    if (!same || (history.empty() && !moves_.empty())) moves_ = NumberMoves(history, e.HistoryStartFEN);
  });
}

void GamePlay::lateUpdate() {
  // The worker's progress and its move come without an event: look again soon (a search the
  // frame's routines started, or one whose end is not yet taken in).
  if (WorkerInFlight()) host().wakeWithin(1.0 / 30);
  if (clock_ && !declared_ && isEndGamePopup_ == 0) {
    // The running clock's next change on the screen: a second, or a tenth below ten seconds.
    const ChessPieceColor toMove = Reading([](const Engine& e) { return e.GetBoard().WhoseMove; });
    const std::int64_t left = clock_->Remaining(toMove);
    const std::int64_t step = left < 10'000 ? 100 : 1000;
    host().wakeWithin(static_cast<double>(left % step + 1) / 1000);
  }
  ShowClocks();
  // The open panel keeps the keyboard inside itself from the pass that first draws it.
  if (GameObject* panel = OpenPanel()) host().gui().declareDialog(panel);
  DrawBoard();
  RefreshPlayerBars();
  RefreshMoveList();
  NameMenuToggles(scene_);
  std::string status = StatusText();
  if (TextWidget* turn = scene_.TurnStateText) {
    std::string state = TurnState();
    bool check = state.find("Check") != std::string::npos;
    turn->color = check ? design::Current().danger : design::Current().text;
    turn->text = state == status ? "" : std::move(state);
  }
  host().announceStatus(status);
  // The status line makes room for whose turn it is in the frame that shows it.
  if (scene_.Layout != nullptr) scene_.Layout->apply();
  // Retained widgets draw before onGUI: setting the text here shows it this frame.
  if (scene_.TurnText != nullptr) scene_.TurnText->text = std::move(status);
}

void GamePlay::onGUI() {
  if (scene_.PNGMenu != nullptr && scene_.PNGMenu->activeInHierarchy()) {
    // The text area draws a carriage return as a missing glyph: show the lines without them.
    std::string shown = pngString_;
    std::erase(shown, '\r');
    const Rect* place = scene_.Layout != nullptr ? scene_.Layout->TextOf(scene_.PNGMenu) : nullptr;
    pgnView_.draw(host().gui(), host().input(),
                  place != nullptr ? *place : GUIHelper::screenRect(0.1f, 0.23f, 0.8f, 0.48f), shown);
  }
  if (scene_.TurnText != nullptr) scene_.TurnText->text = StatusText();
  if (!PanelOpen()) view_.DrawCoordinates(host());
  // Drawn last: left out under the panels and the notice that lie over it.
  bool covered = (scene_.PNGMenu != nullptr && scene_.PNGMenu->activeInHierarchy()) ||
                 (scene_.PromoteImage != nullptr && scene_.PromoteImage->activeInHierarchy());
  if (scene_.Layout != nullptr && !covered && !scene_.Layout->NoticeShown() && !scene_.Layout->CardShown()) {
    Font font = host().fonts().font("DejaVuSans", std::round(Widget::scaledToScreen(24)));
    moveList_.draw(host().gui(), PanelOpen() ? nullptr : &host().input(), scene_.Layout->Current().moves, font, moves_);
  }
}
