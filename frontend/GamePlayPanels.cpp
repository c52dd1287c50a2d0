// The panels of GamePlay that stand over the board: the end of a game, the
// promotion chooser, the PGN panel's copy and share, and the way back to the
// main menu. While one is open it owns the screen.
#include "GamePlay.h"
#include "ReviewScreen.h"
#include "SceneController.h"
#include "host/Host.h"
#include "host/widgets/Widget.h"

using namespace host;

namespace {
bool open(const GameObject* panel) { return panel != nullptr && panel->activeInHierarchy(); }
void close(GameObject* panel) {
  if (panel != nullptr) panel->setActive(false);
}
}  // namespace

GameObject* GamePlay::OpenPanel() const {
  for (GameObject* panel : {scene_.ConfirmPanel, scene_.PromoteImage, scene_.PNGMenu, scene_.Menu, scene_.EndPanel}) {
    if (open(panel)) return panel;
  }
  return nullptr;
}

bool GamePlay::PanelOpen() const { return OpenPanel() != nullptr; }

std::string GamePlay::EndOfGameText() {
  if (declared_) return declared_->Text();
  return Reading([](const Engine& e) -> std::string {
    if (e.GetWhiteMate()) return "Black wins by checkmate";
    if (e.GetBlackMate()) return "White wins by checkmate";
    // The engine marks every draw as a stalemate too: that flag alone is the stalemate.
    if (e.InsufficientMaterial()) return "Draw: insufficient material";
    if (e.RepeatedMove()) return "Draw by threefold repetition";
    if (e.FiftyMove()) return "Draw by the fifty-move rule";
    if (e.StaleMate()) return "Stalemate";
    return "";
  });
}

void GamePlay::CheckEndOfGame() {
  if (isEndGamePopup_ != 0) return;
  std::string result = EndOfGameText();
  if (result.empty()) return;
  isEndGamePopup_ = 1;
  KeepFinishedGame();
  CurrentSource.Selected = false;
  close(scene_.Menu);
  close(scene_.PromoteImage);
  close(scene_.PNGMenu);
  close(scene_.ConfirmPanel);
  confirming_ = Confirming::Nothing;
  if (std::string paid = PayLadderResult(); !paid.empty()) result.append("\n").append(paid);
  if (scene_.EndText != nullptr) scene_.EndText->text = std::move(result);
  if (scene_.EndPanel != nullptr) scene_.EndPanel->setActive(true);
}

void GamePlay::ShowBoard() { close(scene_.EndPanel); }

void GamePlay::ReviewGame() {
  SaveGame();
  ReviewScreen::Open(host(), engine_->GameStartFEN(), engine_->GameMoves(), "MainScene");
}

void GamePlay::GoToMainMenu() {
  SaveGame();
  close(scene_.Menu);
  if (auto* scenes = gameObject().getComponent<SceneController>()) {
    scenes->LoadMainMenu();
  } else {
    host().loadScene("MainMenu");
  }
}

void GamePlay::PromoCancel() {
  close(scene_.PromoteImage);
  CurrentSource.Selected = false;
  CurrentDestination.Selected = false;
}

bool GamePlay::CancelPromotionOnTapOutside(const Input& input) {
  if (!open(scene_.PromoteImage) || !input.pointerReleasedThisFrame()) return false;
  auto* panel = scene_.PromoteImage->getComponent<Widget>();
  if (panel == nullptr) return false;
  Rect r = panel->pixelRect();
  if (r.contains(input.pressPosition()) || r.contains(input.releasePosition())) return false;
  PromoCancel();
  return true;
}

void GamePlay::TakeBackKey(const Input& input) {
  if (!input.keyHeld(Key::Escape)) backKeyClosedPanel_ = false;
  if (!input.keyPressedThisFrame(Key::Escape)) return;
  // The topmost panel goes; with none open the key leaves the game (SceneController).
  if (open(scene_.ConfirmPanel)) {
    ConfirmNo();
  } else if (open(scene_.PromoteImage)) {
    PromoCancel();
  } else if (open(scene_.PNGMenu)) {
    ClosePNG();
  } else if (open(scene_.Menu)) {
    close(scene_.Menu);
  } else if (open(scene_.EndPanel)) {
    ShowBoard();
  } else {
    return;
  }
  backKeyClosedPanel_ = true;
}

void GamePlay::CopyPNG() { message_ = host().platform().copyToClipboard(ExportPGN()) ? "PGN Copied" : "Copy Failed"; }

void GamePlay::SharePNG() {
  if (host().platform().share("Pocket Chess game", ExportPGN())) message_ = "PGN Shared";
}
