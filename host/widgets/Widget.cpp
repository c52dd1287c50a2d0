#include "host/widgets/Widget.h"

#include "host/Host.h"

#include <algorithm>

namespace host {

Rect Widget::pixelRect() const {
  float w = static_cast<float>(host().screenWidth()), h = static_cast<float>(host().screenHeight());
  return {screenFraction.x * w, screenFraction.y * h, screenFraction.width * w, screenFraction.height * h};
}

// By the shorter side: a portrait phone's width limits its texts as a
// landscape screen's height does.
float Widget::scaledToScreen(float pixelsAt720) {
  Host* running = Host::currentOrNull();
  float side = running != nullptr
                   ? static_cast<float>(std::min(running->screenHeight(), running->screenWidth()))
                   : 720;
  float size = pixelsAt720 * side / 720;
  // Never smaller than 16 points: on a small phone a text scaled with the screen would be hard to read.
  if (running != nullptr && pixelsAt720 > 0) size = std::max(size, kMinimumPoints * running->pixelRatio());
  return size;
}

}  // namespace host
