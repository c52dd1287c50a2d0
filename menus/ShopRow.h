#pragma once

#include <string_view>

#include "host/Rect.h"
#include "host/gui/Gui.h"

// A shop's row below `r` (screen fractions, `r.height` the row's height): its
// name's box, its button, and the rectangle that the next row, or the shop's
// foot, starts from. The row takes the shop's width, so that a narrow screen's
// shop keeps its texts inside it.
struct ShopRow {
  host::Rect name, button, next;
};

inline ShopRow ShopRowBelow(host::Rect r) {
  ShopRow row;
  row.name = {r.x + r.width * 0.0463f, r.y + 0.046875f, r.width * 0.55f, r.height};
  row.button = {row.name.x + r.width * 0.58f, row.name.y, r.width * 0.3274f, r.height};
  row.next = {r.x, row.button.y + r.height + 0.0078125f, r.width, r.height};
  return row;
}

// The row's name in its box, centred on the button's line beside it (a box's title sits at its top).
inline void ShopRowName(host::Gui& gui, const host::Rect& pixels, std::string_view text) {
  host::GuiStyle style = gui.skin().box;
  style.alignment = host::TextAnchor::MiddleCenter;
  gui.box(pixels, text, style);
}
