// The board presentation of GamePlay: piece objects, views and cameras, the
// status line, the menu and PGN panels and the sound switch.
#include <mutex>
#include <string>

#include "BoardSquares.h"
#include "GUIHelper.h"
#include "GamePlay.h"
#include "PGN.h"
#include "Search.h"
#include "host/AudioSource.h"
#include "host/Host.h"
#include "host/Renderers.h"

using namespace host;

void GamePlay::RunAndRefreshChessBoard() {
  RebuildChessBoard();
  SetCamera();
  StartComputerIfItsTurn();
}

void GamePlay::RebuildChessBoard() {
  if (Pieces != nullptr) {
    for (GameObject* child : std::vector<GameObject*>(Pieces->children())) host().scene().destroy(*child);
  }
  square_info = {};
  CurrentSource = {};
  CurrentDestination = {};
  pieces3D = {};
  bool black = engine->HumanPlayer == ChessPieceColor::Black;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      int n = row * 8 + column;
      GameObject& piece = host().scene().createObject(std::string("p").append(std::to_string(n)), Pieces);
      pieces3D[static_cast<std::size_t>(n)] = &piece;
      Vec3 c = SquareCentre(column + row * 8);
      if (TwoDMode) {
        piece.addComponent<SpriteRenderer>();
        piece.localPosition = {c.x, 0.005f, c.z};
        piece.localEulerAngles = {90, black ? -180.0f : 0.0f, 0};
        piece.localScale = {0.036f, 0.036f, 0.036f};  // the glyph covers most of a square
      } else {
        piece.addComponent<MeshFilter>();
        piece.addComponent<MeshRenderer>();
        piece.localPosition = c;
        piece.localEulerAngles = {270, 0, 0};
        piece.localScale = {1, 1, 1};
      }
    }
  }
  DrawBoard();
  if (Menu != nullptr) Menu->setActive(false);
}

void GamePlay::SetCamera() {
  for (Camera* camera : {Camera3dWhite, Camera3dBlack, Camera2dWhite, Camera2dBlack}) {
    if (camera != nullptr) camera->gameObject().setActive(false);
  }
  bool black = engine->HumanPlayer == ChessPieceColor::Black;
  Camera* active = TwoDMode ? (black ? Camera2dBlack : Camera2dWhite) : (black ? Camera3dBlack : Camera3dWhite);
  if (active != nullptr) active->gameObject().setActive(true);
  if (CameraText != nullptr) CameraText->text = TwoDMode ? "3D Mode" : "2D Mode";
  PlaceCoordinates();
  Message = TwoDMode ? "2D Mode" : "3D Mode";
  if (TwoDMode) {
    Hide3DGameObjects();
  } else {
    Show3DGameObjects();
  }
  if (Menu != nullptr) Menu->setActive(false);
}

void GamePlay::Hide3DGameObjects() {
  for (GameObject* object : HideGameObjects) object->setActive(false);
}

void GamePlay::Show3DGameObjects() {
  for (GameObject* object : HideGameObjects) object->setActive(true);
}

void GamePlay::ChangeCamera() {
  TwoDMode = !TwoDMode;
  RebuildChessBoard();
  SetCamera();
  if (Menu != nullptr) Menu->setActive(false);
}

void GamePlay::ToggleMenu() {
  if (Menu == nullptr) return;
  bool opening = !Menu->activeInHierarchy();
  // The menu takes the end panel's place; the finished board stays read-only.
  if (opening && EndPanel != nullptr) EndPanel->setActive(false);
  Menu->setActive(opening);
}

void GamePlay::ToggleSound() {
  auto* sound = gameObject().getComponent<AudioSource>();
  std::string text = "Sound On";
  if (sound != nullptr && sound->enabled()) {
    sound->setEnabled(false);
    text = "Sound Off";
  } else if (sound != nullptr) {
    sound->setEnabled(true);
  }
  if (SoundText != nullptr) SoundText->text = text;
  Message = text;
  ToggleMenu();
}

void GamePlay::ShowPNG() {
  ToggleMenu();
  pngString = GetPGNString();
  pgnView.scrollToStart();
  if (SharePNGButton != nullptr) SharePNGButton->setActive(host().platform().canShare());
  if (PNGMenu != nullptr) PNGMenu->setActive(true);
}

void GamePlay::ClosePNG() {
  if (PNGMenu != nullptr) PNGMenu->setActive(false);
}

std::string GamePlay::GetPGNString() {
  bool humanWhite = engine->HumanPlayer == ChessPieceColor::White, twoPlayers = engine->TrainingMode;
  std::string white = humanWhite || twoPlayers ? "Human Opponent" : "Computer Opponent";
  std::string black = !humanWhite || twoPlayers ? "Human Opponent" : "Computer Opponent";
  std::vector<MoveContent> history;
  PGN::Result result = PGN::Result::Ongoing;
  std::string startFen;
  {
    std::lock_guard lock(engine->BoardMutex);
    history = engine->GetMoveHistory();
    startFen = engine->HistoryStartFEN;
    if (engine->IsGameOver()) {
      result = engine->GetBoard().WhiteMate   ? PGN::Result::Black
               : engine->GetBoard().BlackMate ? PGN::Result::White
                                              : PGN::Result::Tie;
    }
  }
  return PGN::GeneratePGN(history, 0, white, black, result, startFen);
}

std::string GamePlay::StatusText() {
  if (engine->Thinking) {
    int progress = engine->Progress();
    Message = "";
    // Appending sidesteps a false -Wrestrict of GCC 12 on operator+.
    std::string text = "Thinking ";
    text.append(std::to_string(progress == 100 ? 0 : progress)).append("%");
    return text;
  }
  if (!Message.empty()) return Message;
  return TurnState();
}

std::string GamePlay::TurnState() {
  std::lock_guard lock(engine->BoardMutex);
  const Board& board = engine->GetBoard();
  if (board.WhiteMate) return "Black Wins";
  if (board.BlackMate) return "White Wins";
  if (engine->IsTie()) return "Tie";
  if (board.BlackCheck) return "Black Check";
  if (board.WhiteCheck) return "White Check";
  return board.WhoseMove == ChessPieceColor::Black ? "Black's Turn" : "White's Turn";
}

void GamePlay::lateUpdate() {
  // The worker's progress and its move come without an event: look again soon.
  if (engine->Thinking || ThreadedJob::LastJobRunning()) host().wakeWithin(1.0 / 30);
  DrawBoard();
  std::string status = StatusText();
  if (TurnStateText != nullptr) {
    std::string state = TurnState();
    bool check = state.find("Check") != std::string::npos;
    TurnStateText->color = check ? Color::rgb(0xff8a80) : Color::rgb(0xc8d0da);
    TurnStateText->text = state == status ? "" : std::move(state);
  }
  host().announceStatus(status);
  // Retained widgets draw before onGUI: setting the text here shows it this frame.
  if (TurnText != nullptr) TurnText->text = std::move(status);
}

void GamePlay::onGUI() {
  if (PNGMenu != nullptr && PNGMenu->activeInHierarchy()) {
    // The text area draws a carriage return as a missing glyph: show the lines without them.
    std::string shown = pngString;
    std::erase(shown, '\r');
    pgnView.draw(host().gui(), host().input(), GUIHelper::screenRect(0.1f, 0.23f, 0.8f, 0.48f), shown);
  }
  if (TurnText != nullptr) TurnText->text = StatusText();
}
