#include "host/widgets/TextWidget.h"

#include <cmath>

#include "host/Host.h"
#include "host/widgets/ButtonWidget.h"

namespace host {

void TextWidget::onGUI() {
  Font font = host().fonts().font(fontName, std::round(scaledToScreen(fontSize)));
  Rect rect = pixelRect();
  GuiDrawList& list = host().gui().drawList();
  Color shown = color;
  shown.a *= opacity();
  // The icon and the words are centred as one group while both fit on one line;
  // otherwise the words alone are drawn, as they matter more.
  bool withIcon = false;
  if (!icon.empty() && !text.empty() && alignment == TextAnchor::MiddleCenter) {
    float iconWidth = textWidth(font, icon), gap = 0.4f * font.size, wordsWidth = textWidth(font, text);
    float group = iconWidth + gap + wordsWidth;
    if (group <= rect.width) {
      withIcon = true;
      float left = rect.x + (rect.width - group) / 2;
      list.addText({left, rect.y, iconWidth + 1, rect.height}, icon, font, shown, TextAnchor::MiddleLeft, false,
                   "Icon");
      list.addText({left + iconWidth + gap, rect.y, wordsWidth + 1, rect.height}, text, font, shown,
                   TextAnchor::MiddleLeft, false, "Text");
    }
  }
  if (!withIcon) list.addText(rect, text, font, shown, alignment, wordWrap, "Text");
  // A button's label is the button's name, not a text of its own.
  GameObject* parent = gameObject().parent();
  if (parent == nullptr || parent->getComponent<ButtonWidget>() == nullptr)
    host().gui().accessible().addText(rect, spoken.empty() ? text : spoken);
}

}  // namespace host
