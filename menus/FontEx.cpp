/*
 * Picks a font set by screen width; the returned pointer points into the caller's vector.
 */
#include "FontEx.h"

#include "host/Host.h"

const FontEx* FontEx::getFontEx(const std::vector<FontEx>& fonts) {
  int screenWidth = host::Host::current().screenWidth();
  const FontEx* chosen = nullptr;
  for (const FontEx& entry : fonts) {
    if (entry.width <= screenWidth) chosen = &entry;
  }
  return chosen;
}
