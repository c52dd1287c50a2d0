// The pointer on the board of GamePlay: the square it points at, taps (one to
// pick a piece up, one to put it down), and drags of a piece to its target.
// While a move is still sliding, a tap waits until the piece has landed.
#include <cmath>

#include "GamePlay.h"
#include "host/Host.h"
#include "host/Physics.h"

using namespace host;

namespace {
constexpr std::uint32_t kBoardLayerMask = layerBit(8);
constexpr float kDraggedHeight3D = 0.02f;  // a dragged 3D piece is lifted off the board
constexpr float kDraggedHeight2D = 0.006f;
}  // namespace

bool GamePlay::MoveShowing() const { return motion_.Moving(host().time().time); }

int GamePlay::SquareUnderPointer(Vec2 point) const {
  auto hit = host().raycastFromScreen(point, 100, kBoardLayerMask);
  if (!hit || hit->collider->index < 0 || hit->collider->index > 63) return -1;
  return hit->collider->index;
}

void GamePlay::HandleBoardPointer(const Input& input, bool takesMoves) {
  Host& h = host();
  // A lifted finger points nowhere; a panel or the end of the game owns the board.
  bool fingerLifted = input.lastPointerWasTouch() && !input.pointerHeld() && !input.pointerReleasedThisFrame();
  if (!BoardTakesMoves() || fingerLifted) {
    if (!BoardTakesMoves()) queuedTaps_.clear();
    hoverSquare_ = -1;
    dragging_ = false;
    pressSquare_ = -1;
    return;
  }
  int square = SquareUnderPointer(input.pointerPosition());
  hoverSquare_ = square;
  if (!takesMoves) {
    queuedTaps_.clear();
    dragging_ = false;
    pressSquare_ = -1;
    return;
  }
  if (motion_.Moving(h.time().time)) {
    // Taken when the piece has landed, not against a board still in motion.
    if (input.pointerReleasedThisFrame() && square >= 0 && !PointerOnButton() && queuedTaps_.size() < 4) {
      queuedTaps_.push_back(square);
    }
    return;
  }
  if (!queuedTaps_.empty()) {
    std::vector<int> queued;
    queued.swap(queuedTaps_);
    for (int tap : queued) TapSquare(tap);
  }

  if (input.pointerPressedThisFrame() && square >= 0 && !PointerOnButton() && !TapsRefused()) {
    auto column = static_cast<std::uint8_t>(square % 8), row = static_cast<std::uint8_t>(square / 8);
    bool movable = engine->GetPieceTypeAt(column, row) != ChessPieceType::None &&
                   engine->GetPieceColorAt(column, row) == engine->GetBoard().WhoseMove;
    pressSquare_ = movable ? square : -1;
    pressPoint_ = input.pointerPosition();
  }
  if (pressSquare_ >= 0 && input.pointerHeld() && !dragging_) {
    // Past a fifth of a square it is a drag; less stays a tap.
    float shorter = static_cast<float>(std::min(h.screenWidth(), h.screenHeight()));
    Vec2 p = input.pointerPosition();
    if (std::hypot(p.x - pressPoint_.x, p.y - pressPoint_.y) > std::max(8.0f, 0.02f * shorter) && !TapsRefused()) {
      auto column = static_cast<std::uint8_t>(pressSquare_ % 8), row = static_cast<std::uint8_t>(pressSquare_ / 8);
      CurrentSource = {column, row, true};
      dragging_ = true;
    }
  }
  if (dragging_) {
    if (Camera* camera = h.activeCamera()) {
      Ray ray = camera->screenPointToRay(input.pointerPosition(),
                                         {static_cast<float>(h.screenWidth()), static_cast<float>(h.screenHeight())});
      float height = TwoDMode ? kDraggedHeight2D : kDraggedHeight3D;
      if (std::abs(ray.direction.y) > 1e-6f) {
        float t = (height - ray.origin.y) / ray.direction.y;
        if (t > 0) dragAt_ = ray.origin + ray.direction * t;
      }
    }
    if (!input.pointerReleasedThisFrame()) return;
    int from = pressSquare_;
    dragging_ = false;
    pressSquare_ = -1;
    auto column = static_cast<std::uint8_t>(from % 8), row = static_cast<std::uint8_t>(from / 8);
    bool legal = square >= 0 && square != from &&
                 engine->IsValidMove(column, row, static_cast<std::uint8_t>(square % 8),
                                     static_cast<std::uint8_t>(square / 8));
    if (legal) {
      TapSquare(square);  // the move, or the promotion chooser
      // Already where it goes: no slide from its old square.
      motion_.Follow(engine.get(), engine->GetMoveHistory().size(), nullptr, h.time().time);
    } else if (square != from) {
      CurrentSource.Selected = false;  // anywhere else: back to its square
    }
    return;  // dropped on its own square it stays picked up, as after a tap
  }
  if (input.pointerReleasedThisFrame()) {
    pressSquare_ = -1;
    if (square >= 0 && !PointerOnButton()) TapSquare(square);
  }
}

void GamePlay::TapSquare(int square) {
  auto col = static_cast<std::uint8_t>(square % 8), r = static_cast<std::uint8_t>(square / 8);
  // Another own piece takes the selection; the selected one tapped again is put back (SetSelection).
  bool sameSquare = CurrentSource.Column == col && CurrentSource.Row == r;
  if (CurrentSource.Selected && !sameSquare && engine->GetPieceTypeAt(col, r) != ChessPieceType::None &&
      engine->GetPieceColorAt(col, r) == engine->HumanPlayer &&
      engine->GetPieceColorAt(col, r) == engine->GetBoard().WhoseMove && !TapsRefused()) {
    CurrentSource.Selected = false;
    host().log().write("Fiixxxxx");
  }
  SetSelection(col, r);
}
