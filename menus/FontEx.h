#pragma once

#include <vector>

#include "host/gui/Font.h"

// A set of GUI fonts for screens at least `width` pixels wide.
struct FontEx {
  host::Font font;
  host::Font boxFont;
  host::Font labelFont;
  host::Font buttonFont;
  int width = 0;

  // The last entry, in array order, whose width the screen reaches; null when none does.
  static const FontEx* getFontEx(const std::vector<FontEx>& fonts);
};
