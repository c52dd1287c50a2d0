/*
 * Eases a new screen in: EntranceAt turns the elapsed seconds into a remaining shift and cover
 * opacity, and ApplyEntrance puts both on the finished draw list.
 */
#include "host/gui/ScreenEntrance.h"

#include <algorithm>

#include "host/gui/Design.h"

namespace host {

ScreenEntrance EntranceAt(double seconds, Vec2 screen) {
  float t = static_cast<float>(seconds / design::motion::kScreenIn);
  // Negated so that a NaN also counts as finished.
  if (!(t < 1)) return {};
  t = std::max(t, 0.0f);
  float left = (1 - t) * (1 - t);  // eases out: most of the way in the first frames
  return {left * design::shape::Scaled(design::motion::kScreenRise, std::min(screen.x, screen.y)), left, false};
}

void ApplyEntrance(GuiDrawList& list, const ScreenEntrance& entrance, Vec2 screen, Color background) {
  if (entrance.done) return;
  // Shifted before the cover is added, so the cover itself stays put.
  list.offsetAll({0, entrance.rise});
  background.a = entrance.cover;
  list.addRect({0, 0, screen.x, screen.y}, background, "screenIn");
}

}  // namespace host
