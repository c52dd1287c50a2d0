#include "host/widgets/TextWidget.h"

#include <cmath>

#include "host/Host.h"
#include "host/widgets/ButtonWidget.h"

namespace host {

void TextWidget::onGUI() {
  Font font = host().fonts().font(fontName, std::round(scaledToScreen(fontSize)));
  host().gui().drawList().addText(pixelRect(), text, font, color, alignment, wordWrap, "Text");
  // A button's label is the button's name, not a text of its own.
  GameObject* parent = gameObject().parent();
  if (parent == nullptr || parent->getComponent<ButtonWidget>() == nullptr) host().gui().accessible().addText(pixelRect(), spoken.empty() ? text : spoken);
}

}  // namespace host
