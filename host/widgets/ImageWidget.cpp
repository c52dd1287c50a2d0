#include "host/widgets/ImageWidget.h"

#include "host/Host.h"

namespace host {

void ImageWidget::onGUI() {
  GuiDrawList& list = host().gui().drawList();
  noteShown();
  Color shown = color;
  shown.a *= opacity();
  if (sprite && sprite->isValid()) {
    list.addTexture(sprite->fittedInto(pixelRect()), *sprite->texture, shown, sprite->uv, "Image");
  } else {
    list.addRect(pixelRect(), shown, "Image");
  }
}

}  // namespace host
