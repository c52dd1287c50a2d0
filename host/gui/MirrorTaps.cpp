/*
 * Feeds queued taps to an Input as pointer events, one step per call. A tap is pressed in one call
 * and released in the next; a tap on a named button then waits one more call.
 */
#include "host/gui/MirrorTaps.h"

#include "host/Input.h"

namespace host {

namespace {

bool Shows(const AccessibleScreen& screen, const std::string& button, Vec2 at) {
  for (const AccessibleControl& c : screen.controls()) {
    if (c.kind == AccessibleControl::Kind::Button && c.name == button && c.enabled && !c.behindDialog &&
        c.rect.contains(at)) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool MirrorTaps::feed(Input& input, const AccessibleScreen& shown) {
  switch (step_) {
    case Step::Release: {
      const bool still = current_.button.empty() || Shows(shown, current_.button, current_.at);
      // If the button has gone since the press, the release lands far off screen, so that
      // Gui::interact sees no click on whatever took its place.
      const Vec2 at = still ? current_.at : Vec2{-1.0e6f, -1.0e6f};
      input.pointerMoved(at);
      input.pointerReleased(at, false);
      // A board's squares follow each other at once, as a finger's taps would.
      step_ = current_.button.empty() ? Step::Press : Step::Settle;
      return step_ == Step::Settle || !taps_.empty();
    }
    case Step::Settle: step_ = Step::Press; return !taps_.empty();
    case Step::Press: break;
  }
  while (!taps_.empty()) {
    current_ = std::move(taps_.front());
    taps_.pop_front();
    // A tap whose button is not shown and enabled at that point is dropped, and the next one is
    // tried in the same call.
    if (!current_.button.empty() && !Shows(shown, current_.button, current_.at)) continue;
    input.pointerMoved(current_.at);
    input.pointerPressed(current_.at, false);
    step_ = Step::Release;
    return true;
  }
  return false;
}

}  // namespace host
