// The keyboard on the board of GamePlay: the arrows move a cursor over the
// squares as the board is shown (turned round for Black), Enter or Space does
// what a tap on the cursor's square does. The pointer's next move or press
// gives the board back to the pointer.
#include <algorithm>

#include "GamePlay.h"
#include "host/Host.h"

using namespace host;

bool GamePlay::HandleBoardKeys(const Input& input, bool takesMoves) {
  Vec2 pointer = input.pointerPosition();
  if (keyboardCursor_ && (pointer.x != cursorPointer_.x || pointer.y != cursorPointer_.y ||
                          input.pointerPressedThisFrame() || input.pointerReleasedThisFrame())) {
    keyboardCursor_ = false;
  }
  int right = (input.keyPressedThisFrame(Key::Right) ? 1 : 0) - (input.keyPressedThisFrame(Key::Left) ? 1 : 0);
  int down = (input.keyPressedThisFrame(Key::Down) ? 1 : 0) - (input.keyPressedThisFrame(Key::Up) ? 1 : 0);
  // Enter and Space belong to the button that Tab is on, if any; an arrow brings the keyboard back here.
  Gui& gui = host().gui();
  if (right != 0 || down != 0) gui.leaveKeyboardButton();
  bool select = !gui.keyboardOnButton() &&
                (input.keyPressedThisFrame(Key::Return) || input.keyPressedThisFrame(Key::Space));
  if (!BoardTakesMoves()) {
    keyboardCursor_ = false;
    return false;
  }
  if (right == 0 && down == 0 && !select && !keyboardCursor_) return false;
  if (!keyboardCursor_) {
    keyboardCursor_ = true;
    cursorPointer_ = pointer;
    queuedTaps_.clear();
    dragging_ = false;
    pressSquare_ = -1;
    if (cursorSquare_ < 0) {
      // First on the selected piece, else on the player's king's pawn.
      bool black = engine->HumanPlayer == ChessPieceColor::Black;
      cursorSquare_ = CurrentSource.Selected ? CurrentSource.Column + CurrentSource.Row * 8 : (black ? 12 : 52);
    }
    // The first key shows the cursor where it is: the player sees it before it acts.
    right = down = 0;
    select = false;
  }
  if (engine->HumanPlayer == ChessPieceColor::Black) {
    right = -right;
    down = -down;
  }
  int column = std::clamp(cursorSquare_ % 8 + right, 0, 7), row = std::clamp(cursorSquare_ / 8 + down, 0, 7);
  cursorSquare_ = column + row * 8;
  hoverSquare_ = cursorSquare_;
  if (!takesMoves) return true;
  if (!queuedTaps_.empty() && !MoveShowing()) {
    std::vector<int> queued;
    queued.swap(queuedTaps_);
    for (int tap : queued) TapSquare(tap);
  }
  if (select) {
    // While a move still slides the key waits, as a tap does.
    if (MoveShowing()) {
      if (queuedTaps_.size() < 4) queuedTaps_.push_back(cursorSquare_);
    } else {
      TapSquare(cursorSquare_);
    }
  }
  return true;
}
