#include "host/Input.h"

namespace host {

void Input::beginFrame() {
  pressedThisFrame_ = false;
  releasedThisFrame_ = false;
  wheel_ = 0;
  typed_.clear();
  pressed_.fill(false);
}

void Input::pointerMoved(Vec2 position) {
  ++events_;
  pointer_ = position;
}

void Input::pointerPressed(Vec2 position, bool isTouch) {
  ++events_;
  pointer_ = position;
  pressPosition_ = position;
  held_ = true;
  pressedThisFrame_ = true;
  touch_ = isTouch;
}

void Input::pointerReleased(Vec2 position, bool isTouch) {
  ++events_;
  pointer_ = position;
  releasePosition_ = position;
  // A release without a press (the press happened before the window had focus)
  // still counts, as a tap where it happened.
  if (!held_ && !pressedThisFrame_) pressPosition_ = position;
  held_ = false;
  releasedThisFrame_ = true;
  touch_ = isTouch;
}

void Input::keyPressed(Key key) {
  ++events_;
  if (key == Key::Count) return;
  if (!keysHeld_[index(key)]) pressed_[index(key)] = true;  // key repeat is not a new press
  keysHeld_[index(key)] = true;
}

void Input::keyReleased(Key key) {
  ++events_;
  if (key == Key::Count) return;
  keysHeld_[index(key)] = false;
}

void Input::releaseAll() {
  ++events_;
  held_ = false;
  keysHeld_.fill(false);
}

}  // namespace host
