#include "host/widgets/Widget.h"

#include "host/Host.h"

namespace host {

Rect Widget::pixelRect() const {
  float w = static_cast<float>(host().screenWidth()), h = static_cast<float>(host().screenHeight());
  return {screenFraction.x * w, screenFraction.y * h, screenFraction.width * w, screenFraction.height * h};
}

float Widget::scaledToScreen(float pixelsAt720) {
  Host* running = Host::currentOrNull();
  float height = running != nullptr ? static_cast<float>(running->screenHeight()) : 720;
  return pixelsAt720 * height / 720;
}

}  // namespace host
