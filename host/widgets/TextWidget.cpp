#include "host/widgets/TextWidget.h"

#include <cmath>

#include "host/Host.h"

namespace host {

void TextWidget::onGUI() {
  Font font = host().fonts().font(fontName, std::round(scaledToScreen(fontSize)));
  host().gui().drawList().addText(pixelRect(), text, font, color, alignment, wordWrap, "Text");
}

}  // namespace host
