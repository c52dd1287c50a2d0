#pragma once

#include <deque>
#include <string>
#include <utility>

#include "host/Vector.h"
#include "host/gui/AccessibleScreen.h"

namespace host {

class Input;

// The accessible mirror's presses (web/mirror.js) as taps on the screen, one
// step a frame: a press, then its release (after a button's, a frame for the
// screen to show what the press did). A press that names its button acts on that button only:
// if the screen no longer shows it there, usable, the tap is dropped, or its
// release is made off the screen so that nothing now drawn there is tapped.
class MirrorTaps {
 public:
  void tap(Vec2 pixels, std::string button = {}) { taps_.push_back({pixels, std::move(button)}); }
  // The next step into `input`, judged against the screen last shown; true while more follow.
  bool feed(Input& input, const AccessibleScreen& shown);

 private:
  struct Tap {
    Vec2 at;
    std::string button;  // empty: a square of the board, tapped wherever it is
  };
  enum class Step { Press, Release, Settle };
  std::deque<Tap> taps_;
  Step step_ = Step::Press;
  Tap current_;
};

}  // namespace host
