#pragma once

#include <string>
#include <vector>

#include "BaseMenuState.h"
#include "ShopItem.h"

// Lists upgrades under the gold total and buys their next levels.
class UpgradeShop : public MenuStateOf<UpgradeShop> {
 public:
  static constexpr std::string_view kKind = "UpgradeShop";
  host::Rect startRect{0.5f, 0.2f, 0.45f, 0.6f};  // screen fractions, moved by the object's position
  std::string shopID = "Gold Shop";
  std::vector<ShopItem> items;
  std::string note;  // a line under the items: what they are for

  void drawMenu() override;
};
