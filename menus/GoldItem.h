#pragma once

#include <string>

#include "host/Rect.h"

class BaseMenuState;

// A gold pack: pressing its button credits `goldBonus` gold to the stored total
// locally. Nothing is bought and no store is contacted.
class GoldItem {
 public:
  std::string upgradeName;
  std::string costInUSD = "1";
  int goldBonus = 1000;
  std::string productID;

  virtual ~GoldItem() = default;
  // Does nothing on iPhone, where packs come only through purchaseItem.
  virtual void attemptUpgrade();
  // Credits the pack when `pid` is its product id.
  void purchaseItem(const std::string& pid);
  host::Rect onGUI(host::Rect r, BaseMenuState& bms);

 private:
  void creditGold() const;
};
