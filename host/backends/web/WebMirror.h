#pragma once

#include <deque>
#include <string>

#include "host/Vector.h"
#include "host/gui/AccessibleScreen.h"

namespace host {

class Input;

// The page's accessible mirror of the screen (web/mirror.js): real buttons and
// texts in the DOM where the GUI draws them, the board as a grid of squares,
// a field for typed moves and a live region for announcements. What the
// player does there comes back as taps at the control's place, one per frame
// (a press, then its release), so the game cannot tell them from a finger's.
class WebMirror {
 public:
  void screenChanged(const AccessibleScreen& screen, float pixelRatio);
  void boardChanged(const std::string& json);  // "null": no board
  void announce(const std::string& text);

  void tap(Vec2 pixels) { taps_.push_back(pixels); }
  // The next step of the queued taps into `input`; true while more follow.
  bool feed(Input& input);
  const AccessibleScreen& screen() const { return screen_; }

 private:
  AccessibleScreen screen_;
  std::deque<Vec2> taps_;
  bool releasing_ = false;
  Vec2 at_;
};

}  // namespace host
