#pragma once

#include <string>
#include <vector>

#include "BaseMenuState.h"
#include "GoldItem.h"

// Lists gold packs under the gold total, and a "Reset" that clears the whole
// settings store (the stored chess game too), keeping the gold when saveGold is set.
class GoldShop : public MenuStateOf<GoldShop> {
 public:
  static constexpr std::string_view kKind = "GoldShop";
  host::Rect startRect{0.5f, 0.2f, 0.45f, 0.5f};
  std::string shopID = "Gold Shop";
  std::vector<GoldItem> items;
  bool saveGold = true;

  void drawMenu() override;
};
