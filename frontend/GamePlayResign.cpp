// Resign and Offer a Draw on the game screen, and the ends they declare. In a
// game against the computer the player resigns, and offers a draw on the
// player's own move; with two players both belong to the side to move, and
// the other player answers the offer.
#include "GamePlay.h"
#include "SceneController.h"
#include "host/Host.h"

using namespace host;

namespace {
const char* Name(ChessPieceColor side) { return side == ChessPieceColor::White ? "White" : "Black"; }
ChessPieceColor Other(ChessPieceColor side) {
  return side == ChessPieceColor::White ? ChessPieceColor::Black : ChessPieceColor::White;
}
void Show(GameObject* panel, bool shown) {
  if (panel != nullptr) panel->setActive(shown);
}
}  // namespace

void GamePlay::Resign() {
  if (scene_.Menu != nullptr) scene_.Menu->setActive(false);
  if (declared_ || isEndGamePopup_ != 0) return;
  if (computer_.Busy()) {
    message_ = "Wait for the Move";
    return;
  }
  confirming_ = Confirming::Resign;
  const ChessPieceColor side = engine_->TrainingMode ? Reading([](const Engine& e) { return e.GetBoard().WhoseMove; })
                                                     : engine_->HumanPlayer.load();
  if (scene_.ConfirmText != nullptr)
    scene_.ConfirmText->text = std::string("Resign as ").append(Name(side)).append("?");
  if (scene_.ConfirmYesText != nullptr) scene_.ConfirmYesText->text = "Resign";
  if (scene_.ConfirmNoText != nullptr) scene_.ConfirmNoText->text = "Cancel";
  Show(scene_.ConfirmPanel, true);
}

void GamePlay::OfferDraw() {
  if (scene_.Menu != nullptr) scene_.Menu->setActive(false);
  if (declared_ || isEndGamePopup_ != 0) return;
  const ChessPieceColor toMove = Reading([](const Engine& e) { return e.GetBoard().WhoseMove; });
  if (engine_->TrainingMode) {
    confirming_ = Confirming::Draw;
    if (scene_.ConfirmText != nullptr) {
      scene_.ConfirmText->text =
          std::string(Name(toMove)).append(" offers a draw.\n").append(Name(Other(toMove))).append(", do you accept?");
    }
    if (scene_.ConfirmYesText != nullptr) scene_.ConfirmYesText->text = "Accept";
    if (scene_.ConfirmNoText != nullptr) scene_.ConfirmNoText->text = "Decline";
    Show(scene_.ConfirmPanel, true);
    return;
  }
  // Offered on the player's move, while no search runs: the answer's search is the one.
  if (toMove != engine_->HumanPlayer || ComputerBusy() || drawOffer_.Running()) {
    message_ = "Offer a Draw on Your Move";
    return;
  }
  Reading([this](const Engine& e) { drawOffer_.Start(e); });
  message_ = "Draw Offered";
}

void GamePlay::TakeDrawAnswer() {
  auto answer = Reading([this](const Engine& e) { return drawOffer_.TakeAnswer(e); });
  if (!answer) return;
  if (!answer->error.empty()) host().log().write(answer->error);
  if (declared_ || isEndGamePopup_ != 0) return;
  if (answer->accepted) {
    Declare(DeclaredEnd::Agreed());
  } else {
    message_ = PlayerName(Other(engine_->HumanPlayer)) + " declines the draw";
  }
}

void GamePlay::ConfirmYes() {
  const Confirming what = confirming_;
  confirming_ = Confirming::Nothing;
  Show(scene_.ConfirmPanel, false);
  if (declared_ || isEndGamePopup_ != 0) return;
  if (what == Confirming::Resign) {
    const ChessPieceColor side = engine_->TrainingMode ? Reading([](const Engine& e) { return e.GetBoard().WhoseMove; })
                                                       : engine_->HumanPlayer.load();
    Declare(DeclaredEnd::Resign(side));
  } else if (what == Confirming::Draw) {
    Declare(DeclaredEnd::Agreed());
  }
}

void GamePlay::ConfirmNo() {
  if (confirming_ == Confirming::Draw) message_ = "Draw Declined";
  confirming_ = Confirming::Nothing;
  Show(scene_.ConfirmPanel, false);
}

void GamePlay::Declare(const DeclaredEnd& end) {
  declared_ = end;
  message_.clear();  // the status line says who won
  CheckEndOfGame();
  ShowClocks();
  SaveGame();
}
