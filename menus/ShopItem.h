#pragma once

#include <string>

#include "BaseItem.h"
#include "host/Rect.h"

class BaseMenuState;

// An upgrade as a shop row: "<name> <level> / <top>" and a buy button.
class ShopItem : public BaseItem {
 public:
  std::string upgradeName;
  // Why the last tap on the buy button bought nothing; empty after a purchase. The shop shows it.
  std::string refusal;
  static constexpr const char* kHowGoldIsEarned = "Gold is earned by winning or drawing games against the opponents";

  // Draws the row below `r` (screen fractions) and returns the rectangle for the next one.
  host::Rect onGUI(host::Rect r, BaseMenuState& bms);
};
