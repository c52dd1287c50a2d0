/*
 * Converts screen fractions to pixels for the running host and draws a slider and two bars through
 * its GUI. The slider takes fractions and converts them itself, while the bars pass their
 * rectangle on unconverted, so callers must give those in pixels.
 */
#include "GUIHelper.h"

#include <cmath>
#include <limits>

#include "host/Host.h"

using host::Rect;

Rect GUIHelper::screenRect(float left, float top, float width, float height) {
  auto& running = host::Host::current();
  float w = static_cast<float>(running.screenWidth()), h = static_cast<float>(running.screenHeight());
  return {w * left, h * top, w * width, h * height};
}

Rect GUIHelper::screenRect(const Rect& fractions) {
  return screenRect(fractions.x, fractions.y, fractions.width, fractions.height);
}

std::string GUIHelper::percentLabel(const std::string& labelString, float val) {
  // Truncation toward zero, as an integer cast does; out-of-range values are
  // held at the integer limits rather than being undefined.
  long long shown = 0;
  // NaN and the infinities fail this test and are shown as 0.
  if (std::isfinite(val)) {
    double t = std::trunc(static_cast<double>(val));
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // The clamp comes before the cast, so 3e9 is shown as 2147483647.
    shown = static_cast<long long>(t < lo ? lo : t > hi ? hi : t);
  }
  return labelString + std::to_string(shown) + " %";
}

float GUIHelper::sliderHelper(float left, float top, float width, float height, const std::string& labelString,
                              float& val, float minVal, float maxVal) {
  auto& gui = host::Host::current().gui();
  // The text is built before the slider runs, so a drag shows in the label on the next pass.
  gui.label(screenRect(left, top - 0.05f, width, height), percentLabel(labelString, val));
  val = gui.horizontalSlider(screenRect(left, top, width, height), val, minVal, maxVal);
  return val;
}

void GUIHelper::drawHealthBar(const Rect& r0, float val, const host::Texture* t0, const host::Texture* t1) {
  if (t0 == nullptr || t1 == nullptr) return;
  auto& gui = host::Host::current().gui();
  // For a bar 200 pixels wide and val 0.25, t1 covers the left 50 pixels and t0 the other 150. val
  // is not clamped here and is expected in 0 to 1.
  float filled = r0.width * val;
  gui.drawTexture({r0.x + filled, r0.y, r0.width * (1 - val), r0.height}, t0);
  if (filled > 0) gui.drawTexture({r0.x, r0.y, filled, r0.height}, t1);
}

void GUIHelper::drawHealthbar(const Rect& screeRect0, const host::Texture* t0, const host::Texture* t1, float val) {
  if (t0 == nullptr || t1 == nullptr) return;
  auto& gui = host::Host::current().gui();
  // The empty share: at val 0.25 and height 100, t0 takes the top 75 pixels and t1 the 25 below.
  float e = 1 - val;
  if (e > 0) gui.drawTexture({screeRect0.x, screeRect0.y, screeRect0.width, screeRect0.height * e}, t0);
  if (val > 0) {
    gui.drawTexture({screeRect0.x, screeRect0.y + screeRect0.height * e, screeRect0.width, screeRect0.height * val},
                    t1);
  }
}
