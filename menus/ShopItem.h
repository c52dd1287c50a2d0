#pragma once

#include <string>

#include "BaseItem.h"
#include "host/Rect.h"

class BaseMenuState;

// An upgrade as a shop row: "<name> <level> / <top>" and a buy button.
class ShopItem : public BaseItem {
 public:
  std::string upgradeName;

  // Draws the row below `r` (screen fractions) and returns the rectangle for the next one.
  host::Rect onGUI(host::Rect r, BaseMenuState& bms);
};
