// The panels of GamePlay that stand over the board: the end of a game, the
// promotion chooser, the PGN panel's copy and share, and the way back to the
// main menu. While one is open it owns the screen.
#include <mutex>

#include "GamePlay.h"
#include "LegalMoves.h"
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

bool GamePlay::PanelOpen() const { return open(Menu) || open(PNGMenu) || open(PromoteImage) || open(EndPanel); }

bool GamePlay::GameIsOver() {
  std::lock_guard lock(engine->BoardMutex);
  return engine->IsGameOver();
}

std::string GamePlay::EndOfGameText() {
  std::lock_guard lock(engine->BoardMutex);
  if (engine->GetWhiteMate()) return "Black wins by checkmate";
  if (engine->GetBlackMate()) return "White wins by checkmate";
  // The engine marks every draw as a stalemate too: that flag alone is the stalemate.
  if (engine->InsufficientMaterial()) return "Draw: insufficient material";
  if (engine->RepeatedMove()) return "Draw by threefold repetition";
  if (engine->FiftyMove()) return "Draw by the fifty-move rule";
  if (engine->StaleMate()) return "Stalemate";
  return "";
}

void GamePlay::CheckEndOfGame() {
  if (isEndGamePopup != 0) return;
  std::string result = EndOfGameText();
  if (result.empty()) return;
  isEndGamePopup = 1;
  CurrentSource.Selected = false;
  close(Menu);
  close(PromoteImage);
  close(PNGMenu);
  if (std::string paid = PayLadderResult(); !paid.empty()) result.append("\n").append(paid);
  if (EndText != nullptr) EndText->text = std::move(result);
  if (EndPanel != nullptr) EndPanel->setActive(true);
}

void GamePlay::ShowBoard() { close(EndPanel); }

void GamePlay::GoToMainMenu() {
  SaveGame();
  close(Menu);
  if (auto* scenes = gameObject().getComponent<SceneController>()) {
    scenes->LoadMainMenu();
  } else {
    host().loadScene("MainMenu");
  }
}

bool GamePlay::IsLegalTarget() {
  auto src = static_cast<std::uint8_t>(CurrentSource.Column + CurrentSource.Row * 8);
  auto dst = static_cast<std::uint8_t>(CurrentDestination.Column + CurrentDestination.Row * 8);
  std::lock_guard lock(engine->BoardMutex);
  // The test runs on a copy: the main board keeps its own attack boards.
  Board position(engine->GetBoard());
  Engine::Regenerate(position);
  ChessPieceType promotion = IsPromotion(position, src, dst) ? ChessPieceType::Queen : ChessPieceType::None;
  return PlayLegalMove(position, {src, dst, promotion}).has_value();
}

void GamePlay::PromoCancel() {
  close(PromoteImage);
  CurrentSource.Selected = false;
  CurrentDestination.Selected = false;
}

bool GamePlay::CancelPromotionOnTapOutside(const Input& input) {
  if (!open(PromoteImage) || !input.pointerReleasedThisFrame()) return false;
  auto* panel = PromoteImage->getComponent<Widget>();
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
  if (open(PromoteImage)) {
    PromoCancel();
  } else if (open(PNGMenu)) {
    ClosePNG();
  } else if (open(Menu)) {
    close(Menu);
  } else if (open(EndPanel)) {
    ShowBoard();
  } else {
    return;
  }
  backKeyClosedPanel_ = true;
}

void GamePlay::CopyPNG() {
  if (pngString.empty()) pngString = GetPGNString();
  Message = host().platform().copyToClipboard(pngString) ? "PGN Copied" : "Copy Failed";
}

void GamePlay::SharePNG() {
  if (pngString.empty()) pngString = GetPGNString();
  if (host().platform().share("Pocket Chess game", pngString)) Message = "PGN Shared";
}
