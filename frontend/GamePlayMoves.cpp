// The player's moves on the game screen: a tap picks a piece up and a second
// puts it down on its target (a drag does both), through the engine's
// legality test; a promotion waits for the chooser.
#include <cstdlib>

#include "GamePlay.h"
#include "LegalMoves.h"
#include "host/AudioSource.h"
#include "host/Host.h"

using namespace host;

namespace {
bool OwnPieceOf(const Engine& engine, int square, ChessPieceColor color) {
  auto column = static_cast<std::uint8_t>(square % 8), row = static_cast<std::uint8_t>(square / 8);
  return engine.GetPieceTypeAt(column, row) != ChessPieceType::None && engine.GetPieceColorAt(column, row) == color;
}
}  // namespace

int GamePlay::SelectedSquare() const {
  return CurrentSource.Selected ? CurrentSource.Column + CurrentSource.Row * 8 : -1;
}

bool GamePlay::MoveShowing() const { return view_.Moving(host().time().time); }

bool GamePlay::TapsRefused() const {
  // Also while a start is pending or an older job (a replaced game's) still
  // runs: only one search or move may use the shared tables at a time.
  return !BoardTakesMoves() || computer_.Busy();
}

bool GamePlay::Movable(int square) const { return OwnPieceOf(*engine_, square, engine_->GetBoard().WhoseMove); }

void GamePlay::Tap(int square) {
  if (square < 0 || square > 63) return;
  auto col = static_cast<std::uint8_t>(square % 8), r = static_cast<std::uint8_t>(square / 8);
  // Another own piece takes the selection; the selected one tapped again is put back (SetSelection).
  bool sameSquare = CurrentSource.Column == col && CurrentSource.Row == r;
  // Any piece of the side to move: in two-player mode both sides' pieces are the player's.
  bool reselect = CurrentSource.Selected && !sameSquare && !TapsRefused() && Movable(square);
  if (reselect) {
    CurrentSource.Selected = false;
    host().log().write("Fiixxxxx");
  }
  SetSelection(col, r);
}

void GamePlay::Pick(int square) {
  CurrentSource = {static_cast<std::uint8_t>(square % 8), static_cast<std::uint8_t>(square / 8), true};
}

void GamePlay::Drop(int from, int to) {
  bool legal = to >= 0 && to != from &&
               engine_->IsValidMove(static_cast<std::uint8_t>(from % 8), static_cast<std::uint8_t>(from / 8),
                                    static_cast<std::uint8_t>(to % 8), static_cast<std::uint8_t>(to / 8));
  if (legal) {
    Tap(to);  // the move, or the promotion chooser
    // Already where it goes: no slide from its old square.
    view_.Landed(*engine_, host().time().time);
  } else if (to != from) {
    CurrentSource.Selected = false;  // anywhere else: back to its square
  }
  // Dropped on its own square it stays picked up, as after a tap.
}

void GamePlay::SetSelection(std::uint8_t col, std::uint8_t row) {
  if (TapsRefused()) return;
  const int square = col + row * 8;
  if (!CurrentSource.Selected) {
    if (Movable(square)) {
      CurrentSource = {col, row, true};
    } else if (engine_->GetPieceTypeAt(col, row) != ChessPieceType::None) {
      message_ = NotYourPieceText();
    }
    return;
  }
  if (CurrentSource.Column == col && CurrentSource.Row == row) {
    CurrentSource.Selected = false;
    return;
  }
  CurrentDestination = {col, row, true};
  const Selection source = CurrentSource;
  const ChessPieceType type = engine_->GetPieceTypeAt(source.Column, source.Row);
  const ChessPieceColor color = engine_->GetPieceColorAt(source.Column, source.Row);
  const bool pawnOnSeventh = type == ChessPieceType::Pawn && ((color == ChessPieceColor::White && source.Row == 1) ||
                                                              (color == ChessPieceColor::Black && source.Row == 6));
  // Only a legal promotion waits for the choice; anything else is refused as any move is.
  if (pawnOnSeventh && scene_.PromoteImage != nullptr && IsLegalTarget()) {
    scene_.PromoteImage->setActive(true);
    return;
  }
  MakeEngineMove();
}

bool GamePlay::IsLegalTarget() {
  auto src = static_cast<std::uint8_t>(CurrentSource.Column + CurrentSource.Row * 8);
  auto dst = static_cast<std::uint8_t>(CurrentDestination.Column + CurrentDestination.Row * 8);
  // The test runs on a copy: the main board keeps its own attack boards.
  Board position(engine_->GetBoard());
  Engine::Regenerate(position);
  ChessPieceType promotion = IsPromotion(position, src, dst) ? ChessPieceType::Queen : ChessPieceType::None;
  return PlayLegalMove(position, {src, dst, promotion}).has_value();
}

std::string GamePlay::NotYourPieceText() const {
  const bool whiteToMove = engine_->GetBoard().WhoseMove == ChessPieceColor::White;
  if (engine_->TrainingMode) return whiteToMove ? "It is White's turn" : "It is Black's turn";
  return engine_->HumanPlayer == ChessPieceColor::White ? "You play White" : "You play Black";
}

void GamePlay::MakeEngineMove() {
  const Selection from = CurrentSource, to = CurrentDestination;
  CurrentSource.Selected = false;
  if (!engine_->IsValidMove(from.Column, from.Row, to.Column, to.Row)) {
    // The king's own moves leave out the squares attacked: a step there is refused for the check.
    const bool kingStep =
        engine_->GetPieceTypeAt(from.Column, from.Row) == ChessPieceType::King &&
        std::abs(from.Column - to.Column) <= 1 && std::abs(from.Row - to.Row) <= 1 &&
        !OwnPieceOf(*engine_, to.Column + to.Row * 8, engine_->GetPieceColorAt(from.Column, from.Row));
    message_ = kingStep ? "Your king would be in check" : "That piece cannot move there";
    return;
  }
  DrawBoard();
  auto src = static_cast<std::uint8_t>(from.Column + from.Row * 8);
  auto dst = static_cast<std::uint8_t>(to.Column + to.Row * 8);
  if (!engine_->MovePiece(src, dst)) {
    message_ = "Your king would be in check";
    return;
  }
  if (auto* sound = gameObject().getComponent<AudioSource>()) sound->play();
  message_ = "";
  SaveGame();  // a human move, in either mode, is kept at once
  CheckEndOfGame();
  computer_.Follow(engine_, gameObject());
}

void GamePlay::Promote(ChessPieceType type) {
  if (scene_.PromoteImage == nullptr || !scene_.PromoteImage->activeInHierarchy()) return;  // no move waits
  scene_.PromoteImage->setActive(false);
  engine_->PromoteToPieceType = type;
  MakeEngineMove();
}
