/*
 * Adds one item per GUI pass to the draw list, falling back to a rectangle when the sprite is
 * missing or invalid.
 */
#include "host/widgets/ImageWidget.h"

#include "host/Host.h"

namespace host {

void ImageWidget::onGUI() {
  GuiDrawList& list = host().gui().drawList();
  if (sprite && sprite->isValid()) {
    list.addTexture(sprite->fittedInto(pixelRect()), *sprite->texture, color, sprite->uv, "Image");
  } else {
    list.addRect(pixelRect(), color, "Image");
  }
}

}  // namespace host
