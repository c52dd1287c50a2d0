#pragma once

#include "host/Component.h"
#include "host/Rect.h"

namespace host {

// Base of the retained widgets: a rectangle in fractions of the screen (so the
// layout scales with it) and drawing in the GUI pass before the immediate-mode
// GUI. A widget shows while its object is active in the hierarchy, so hiding a
// panel object hides the widgets under it.
class Widget : public Component {
 public:
  Rect screenFraction{0, 0, 0.1f, 0.1f};  // left, top, width, height as parts of the screen
  Rect pixelRect() const;                 // in the current screen's pixels
  bool isRetainedWidget() const override { return true; }

  // Sizes given for a 720-pixel screen scale with the real one's shorter side.
  static constexpr float kMinimumPoints = 16;
  static float scaledToScreen(float pixelsAt720);

  // A panel that fades in (design::motion::kPanelIn) each time it is shown,
  // with every widget under it; once in, its frames are the same again, so an
  // idle screen draws nothing.
  bool fadesIn = false;
  // How far the nearest fading panel at or above this widget is in, 0 to 1.
  float opacity() const;

 protected:
  // Called by a fading panel as it draws: a frame that did not draw it starts its fade again.
  void noteShown();

 private:
  long shownFrame_ = -2;
  double shownAt_ = 0;
};

}  // namespace host
