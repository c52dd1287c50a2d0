#pragma once

#include <string>

#include "host/Vector.h"
#include "host/gui/AccessibleScreen.h"
#include "host/gui/MirrorTaps.h"

namespace host {

class Input;

// The page's accessible mirror of the screen (web/mirror.js): real buttons and
// texts in the DOM where the GUI draws them, the board as a grid of squares,
// a field for typed moves and a live region for announcements. What the
// player does there comes back as taps at the control's place (MirrorTaps),
// so the game cannot tell them from a finger's.
class WebMirror {
 public:
  void screenChanged(const AccessibleScreen& screen, float pixelRatio);
  void boardChanged(const std::string& json);  // "null": no board
  void announce(const std::string& text);

  // `button`: the button pressed, which the tap acts on only while it is shown there.
  void tap(Vec2 pixels, std::string button = {}) { taps_.tap(pixels, std::move(button)); }
  // The next step of the queued taps into `input`; true while more follow.
  bool feed(Input& input) { return taps_.feed(input, screen_); }
  const AccessibleScreen& screen() const { return screen_; }

 private:
  AccessibleScreen screen_;
  MirrorTaps taps_;
};

}  // namespace host
