/*
 * Draws the first that applies of a fitted picture, a raised card and a flat rectangle, faded by
 * the panel's opacity.
 */
#include "host/widgets/ImageWidget.h"

#include "host/Host.h"
#include "host/gui/Design.h"

namespace host {

void ImageWidget::onGUI() {
  GuiDrawList& list = host().gui().drawList();
  // Comes before opacity(), which reads the start time that this may reset.
  noteShown();
  Color shown = color;
  shown.a *= opacity();
  if (sprite && sprite->isValid()) {
    list.addTexture(sprite->fittedInto(pixelRect()), *sprite->texture, shown, sprite->uv, "Image");
  } else if (card) {
    Gui& gui = host().gui();
    list.addRaised(pixelRect(), shown, "Image", gui.cornerRadius(), gui.scaled(design::shape::kPanelElevation));
  } else {
    list.addRect(pixelRect(), shown, "Image");
  }
}

}  // namespace host
