#include "UpgradeShop.h"

#include "GUIHelper.h"
#include "Globals.h"
#include "host/Host.h"

void UpgradeShop::drawMenu() {
  host::Vec3 p = beginDrawing();
  host::Rect r = startRect;
  r.x += p.x;
  r.y += p.y;
  host().gui().box(GUIHelper::screenRect(r), shopID + "\nGold:" + std::to_string(Globals::getTotalScore(0)));
  float x = r.x;
  r.y += 0.041666668f;
  for (ShopItem& item : items) {
    r.x = x;
    r = item.onGUI(r, *this);
  }
}
