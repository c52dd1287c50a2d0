#include "host/widgets/Widget.h"

#include "host/Host.h"

#include <algorithm>

#include "host/gui/Design.h"
#include "host/widgets/ImageWidget.h"

namespace host {

Rect Widget::pixelRect() const {
  float w = static_cast<float>(host().screenWidth()), h = static_cast<float>(host().screenHeight());
  return {screenFraction.x * w, screenFraction.y * h, screenFraction.width * w, screenFraction.height * h};
}

void Widget::noteShown() {
  if (!fadesIn) return;
  const Time& time = host().time();
  if (shownFrame_ != time.frameCount - 1 && shownFrame_ != time.frameCount) shownAt_ = time.realtimeSinceStartup;
  shownFrame_ = time.frameCount;
}

float Widget::opacity() const {
  for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
    const Widget* panel = o->getComponent<ImageWidget>();
    if (panel == nullptr || !panel->fadesIn) continue;
    float t = static_cast<float>(host().time().realtimeSinceStartup - panel->shownAt_) / design::motion::kPanelIn;
    t = std::clamp(t, 0.0f, 1.0f);
    return 1 - (1 - t) * (1 - t);  // eases out: quick at first, settling at the end
  }
  return 1;
}

// By the shorter side: a portrait phone's width limits its texts as a
// landscape screen's height does.
float Widget::scaledToScreen(float pixelsAt720) {
  Host* running = Host::currentOrNull();
  float side = running != nullptr ? static_cast<float>(std::min(running->screenHeight(), running->screenWidth())) : 720;
  float size = pixelsAt720 * side / 720;
  // Never smaller than 16 points: on a small phone a text scaled with the screen would be hard to read.
  if (running != nullptr && pixelsAt720 > 0) size = std::max(size, kMinimumPoints * running->pixelRatio());
  return size;
}

}  // namespace host
