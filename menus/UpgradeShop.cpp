#include "UpgradeShop.h"

void UpgradeShop::drawMenu() {
  host::Rect r = beginShop(startRect, shopID);
  const float x = r.x;
  for (ShopItem& item : items) {
    r.x = x;
    r = item.onGUI(r, *this);
  }
}
