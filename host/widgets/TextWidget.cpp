#include "host/widgets/TextWidget.h"

#include <algorithm>
#include <cmath>

#include "host/Host.h"
#include "host/widgets/ButtonWidget.h"

namespace host {

float TextWidget::SmallestWithIcon(float size) const {
  // A little smaller keeps the icon, but never below the phone's readable size.
  const float readable = design::type::kReadablePoints * host().pixelRatio();
  return std::max(0.85f * size, std::min(size, readable));
}

void TextWidget::onGUI() {
  Font font = host().fonts().font(fontName, std::round(scaledToScreen(fontSize)));
  Rect rect = pixelRect();
  GuiDrawList& list = host().gui().drawList();
  Color shown = color;
  shown.a *= opacity();
  // The icon and the words are centred as one group while both fit on one line;
  // otherwise the words alone are drawn, as they matter more.
  bool withIcon = alignment == TextAnchor::MiddleCenter &&
                  list.addIconAndText(rect, icon, text, font, shown, "Text", SmallestWithIcon(font.size), wordWrap);
  if (!withIcon) list.addText(rect, text, font, shown, alignment, wordWrap, "Text");
  // A button's label is the button's name, not a text of its own.
  GameObject* parent = gameObject().parent();
  if (parent == nullptr || parent->getComponent<ButtonWidget>() == nullptr)
    host().gui().accessible().addText(rect, spoken.empty() ? text : spoken, accessibleRole);
}

}  // namespace host
