#pragma once

#include "host/Input.h"
#include "host/Rect.h"

// Where a list of lines stands in its rectangle, moved by the wheel over it, a
// drag that began inside it and PageUp/PageDown (a page keeps one line of the
// last in view). The owner clamps `first` to its lines.
struct LineScroll {
  float first = 0;  // the top line, fractional while dragged

  void take(const host::Input& input, const host::Rect& rect, float lineHeight, int visible, float wheelLines) {
    float page = static_cast<float>(visible > 2 ? visible - 1 : 1);
    if (rect.contains(input.pointerPosition())) first -= wheelLines * input.wheelThisFrame();
    if (input.keyPressedThisFrame(host::Key::PageDown)) first += page;
    if (input.keyPressedThisFrame(host::Key::PageUp)) first -= page;
    if (input.pointerPressedThisFrame()) {
      dragging_ = rect.contains(input.pressPosition());
      dragFromY_ = input.pressPosition().y;
      dragFromFirst_ = first;
    }
    if (dragging_ && lineHeight > 0 && (input.pointerHeld() || input.pointerReleasedThisFrame()))
      first = dragFromFirst_ + (dragFromY_ - input.pointerPosition().y) / lineHeight;
    if (!input.pointerHeld()) dragging_ = false;
  }

 private:
  bool dragging_ = false;
  float dragFromY_ = 0, dragFromFirst_ = 0;
};
