/*
 * Draws the shop from the top down, each item returning the rectangle the next one starts from,
 * then the note and a refusal below the last row.
 */
#include "UpgradeShop.h"

#include "GUIHelper.h"
#include "host/Host.h"

void UpgradeShop::drawMenu() {
  host::Rect r = beginShop(startRect, shopID);
  const float x = r.x, inset = r.width * 0.0463f, width = r.width - 2 * inset;
  for (ShopItem& item : items) {
    r.x = x;
    r = item.onGUI(r, *this);
  }
  if (!note.empty()) host().gui().label(GUIHelper::screenRect(x + inset, r.y + 0.01f, width, 0.1f), note);
  // Refusals share one place, so the first item that has one wins.
  for (const ShopItem& item : items) {
    if (item.refusal.empty()) continue;
    host().gui().label(GUIHelper::screenRect(x + inset, r.y + 0.12f, width, 0.2f), item.refusal);
    break;
  }
}
