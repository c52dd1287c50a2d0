#include "UpgradeShop.h"

#include "GUIHelper.h"
#include "host/Host.h"

void UpgradeShop::drawMenu() {
  host::Rect r = beginShop(startRect, shopID);
  const float x = r.x;
  for (ShopItem& item : items) {
    r.x = x;
    r = item.onGUI(r, *this);
  }
  if (!note.empty()) host().gui().label(GUIHelper::screenRect(x + 0.020833334f, r.y + 0.01f, 0.41f, 0.2f), note);
  for (const ShopItem& item : items) {
    if (item.refusal.empty()) continue;
    host().gui().label(GUIHelper::screenRect(x + 0.020833334f, r.y + 0.12f, 0.41f, 0.2f), item.refusal);
    break;
  }
}
