#pragma once

#include "host/Rect.h"

// A shop's row below `r` (screen fractions): its name's box, its button, and
// the rectangle that the next row, or the shop's foot, starts from.
struct ShopRow {
  host::Rect name, button, next;
};

inline ShopRow ShopRowBelow(host::Rect r) {
  ShopRow row;
  row.name = {r.x + 0.020833334f, r.y + 0.046875f, 0.26041666f, 0.09375f};
  row.button = {row.name.x + 0.28125f, row.name.y, 0.15625f, row.name.height};
  row.next = {row.button.x, row.button.y + (row.button.height + 0.0078125f), row.button.width, row.button.height};
  return row;
}
