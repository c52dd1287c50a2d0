#include "BoardInput.h"

#include <algorithm>
#include <cmath>

#include "host/Camera.h"
#include "host/Physics.h"
#include "host/widgets/ButtonWidget.h"

using namespace host;

namespace {
constexpr std::uint32_t kBoardLayerMask = layerBit(8);
constexpr float kDraggedHeight3D = 0.02f;  // a dragged 3D piece is lifted off the board
constexpr float kDraggedHeight2D = 0.006f;
constexpr std::size_t kMostQueuedTaps = 4;
}  // namespace

void BoardInput::Update(Host& h, Game& game, bool takesMoves) {
  if (!Keys(h, game, takesMoves)) Pointer(h, game, takesMoves);
}

void BoardInput::Forget() {
  queuedTaps_.clear();
  dragging_ = false;
  pressSquare_ = -1;
}

void BoardInput::TakeQueuedTaps(Game& game) {
  std::vector<int> queued;
  queued.swap(queuedTaps_);
  for (int tap : queued) game.Tap(tap);
}

int BoardInput::SquareUnderPointer(Host& h, Vec2 point) const {
  auto hit = h.raycastFromScreen(point, 100, kBoardLayerMask);
  if (!hit || hit->collider->index < 0 || hit->collider->index > 63) return -1;
  return hit->collider->index;
}

bool BoardInput::PointerOnButton(Host& h) const {
  // The scene's update runs before the GUI pass that clicks buttons: a tap on a
  // button lying over the board is the button's.
  Vec2 p = h.input().pointerPosition();
  for (const auto& object : h.scene().objects()) {
    if (!object->activeInHierarchy()) continue;
    auto* button = object->getComponent<ButtonWidget>();
    if (button == nullptr || !button->enabled()) continue;
    Rect r = button->pixelRect();
    if (p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height) return true;
  }
  return false;
}

void BoardInput::Pointer(Host& h, Game& game, bool takesMoves) {
  const Input& input = h.input();
  // A lifted finger points nowhere; a panel or the end of the game owns the board.
  bool fingerLifted = input.lastPointerWasTouch() && !input.pointerHeld() && !input.pointerReleasedThisFrame();
  if (!game.BoardTakesMoves() || fingerLifted) {
    if (!game.BoardTakesMoves()) queuedTaps_.clear();
    hoverSquare_ = -1;
    dragging_ = false;
    pressSquare_ = -1;
    return;
  }
  int square = SquareUnderPointer(h, input.pointerPosition());
  hoverSquare_ = square;
  if (!takesMoves) {
    Forget();
    return;
  }
  if (game.MoveShowing()) {
    // Taken when the piece has landed, not against a board still in motion.
    if (input.pointerReleasedThisFrame() && square >= 0 && !PointerOnButton(h) &&
        queuedTaps_.size() < kMostQueuedTaps) {
      queuedTaps_.push_back(square);
    }
    return;
  }
  if (!queuedTaps_.empty()) TakeQueuedTaps(game);

  if (input.pointerPressedThisFrame() && square >= 0 && !PointerOnButton(h) && !game.TapsRefused()) {
    pressSquare_ = game.Movable(square) ? square : -1;
    pressPoint_ = input.pointerPosition();
  }
  if (pressSquare_ >= 0 && input.pointerHeld() && !dragging_) {
    // Past a fifth of a square it is a drag; less stays a tap.
    float shorter = static_cast<float>(std::min(h.screenWidth(), h.screenHeight()));
    Vec2 p = input.pointerPosition();
    if (std::hypot(p.x - pressPoint_.x, p.y - pressPoint_.y) > std::max(8.0f, 0.02f * shorter) && !game.TapsRefused()) {
      game.Pick(pressSquare_);
      dragging_ = true;
    }
  }
  if (dragging_) {
    if (Camera* camera = h.activeCamera()) {
      Ray ray = camera->screenPointToRay(input.pointerPosition(),
                                         {static_cast<float>(h.screenWidth()), static_cast<float>(h.screenHeight())});
      float height = game.FlatView() ? kDraggedHeight2D : kDraggedHeight3D;
      if (std::abs(ray.direction.y) > 1e-6f) {
        float t = (height - ray.origin.y) / ray.direction.y;
        if (t > 0) dragAt_ = ray.origin + ray.direction * t;
      }
    }
    if (!input.pointerReleasedThisFrame()) return;
    int from = pressSquare_;
    dragging_ = false;
    pressSquare_ = -1;
    game.Drop(from, square);
    return;
  }
  if (input.pointerReleasedThisFrame()) {
    pressSquare_ = -1;
    if (square >= 0 && !PointerOnButton(h)) game.Tap(square);
  }
}

bool BoardInput::Keys(Host& h, Game& game, bool takesMoves) {
  const Input& input = h.input();
  Vec2 pointer = input.pointerPosition();
  if (keyboardCursor_ && (pointer.x != cursorPointer_.x || pointer.y != cursorPointer_.y ||
                          input.pointerPressedThisFrame() || input.pointerReleasedThisFrame())) {
    keyboardCursor_ = false;
  }
  int right = (input.keyPressedThisFrame(Key::Right) ? 1 : 0) - (input.keyPressedThisFrame(Key::Left) ? 1 : 0);
  int down = (input.keyPressedThisFrame(Key::Down) ? 1 : 0) - (input.keyPressedThisFrame(Key::Up) ? 1 : 0);
  // Enter and Space belong to the button that Tab is on, if any; an arrow brings the keyboard back here.
  Gui& gui = h.gui();
  if (!game.BoardTakesMoves()) {  // the arrows walk the open panel's buttons
    keyboardCursor_ = false;
    return false;
  }
  if (right != 0 || down != 0) {
    gui.claimKeys();
    gui.leaveKeyboardButton();
  }
  bool select =
      !gui.keyboardOnButton() && (input.keyPressedThisFrame(Key::Return) || input.keyPressedThisFrame(Key::Space));
  if (right == 0 && down == 0 && !select && !keyboardCursor_) return false;
  if (!keyboardCursor_) {
    keyboardCursor_ = true;
    cursorPointer_ = pointer;
    Forget();
    if (hoverSquare_ >= 0) {
      // The square the pointer marks is where the player sees the cursor: the key acts from there.
      cursorSquare_ = hoverSquare_;
    } else {
      if (cursorSquare_ < 0) {
        // First on the selected piece, else on the player's king's pawn.
        int selected = game.SelectedSquare();
        cursorSquare_ = selected >= 0 ? selected : (game.HumanPlaysBlack() ? 12 : 52);
      }
      // With no mark on the board the first key shows the cursor: the player sees it before it acts.
      right = down = 0;
      select = false;
    }
  }
  if (game.HumanPlaysBlack()) {
    right = -right;
    down = -down;
  }
  int column = std::clamp(cursorSquare_ % 8 + right, 0, 7), row = std::clamp(cursorSquare_ / 8 + down, 0, 7);
  cursorSquare_ = column + row * 8;
  hoverSquare_ = cursorSquare_;
  if (!takesMoves) return true;
  if (!queuedTaps_.empty() && !game.MoveShowing()) TakeQueuedTaps(game);
  if (select) {
    // While a move still slides the key waits, as a tap does.
    if (game.MoveShowing()) {
      if (queuedTaps_.size() < kMostQueuedTaps) queuedTaps_.push_back(cursorSquare_);
    } else {
      game.Tap(cursorSquare_);
    }
  }
  return true;
}
