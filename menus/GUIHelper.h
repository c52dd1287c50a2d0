#pragma once

#include <string>

#include "host/Rect.h"
#include "host/Texture.h"

// Layout in fractions of the screen, a labelled percentage slider and two bars,
// on the host's immediate-mode GUI. Rectangles are in pixels, origin top left.
// Call during the GUI pass, on the main thread.
class GUIHelper {
 public:
  // (screen width x left, screen height x top, screen width x width, screen height x height).
  static host::Rect screenRect(float left, float top, float width, float height);
  static host::Rect screenRect(const host::Rect& fractions);

  // A label "<labelString><val truncated> %" just above a horizontal slider over
  // [minVal, maxVal]; the slider's value is stored in `val` and returned.
  static float sliderHelper(float left, float top, float width, float height, const std::string& labelString,
                            float& val, float minVal, float maxVal);

  // A horizontal bar filled from the left to the fraction `val`: t0 over the
  // unfilled part, t1 over the filled part. Draws nothing unless both are set.
  static void drawHealthBar(const host::Rect& r0, float val, const host::Texture* t0, const host::Texture* t1);
  // A vertical bar filled from the bottom: t0 over the empty top, t1 over the
  // filled bottom. Draws nothing unless both are set.
  static void drawHealthbar(const host::Rect& screeRect0, const host::Texture* t0, const host::Texture* t1, float val);

  // The label text sliderHelper shows, e.g. ("Volume: ", 57.9) -> "Volume: 57 %".
  static std::string percentLabel(const std::string& labelString, float val);
};
