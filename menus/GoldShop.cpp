/*
 * Stacks the gold packs, each onGUI call returning the rectangle for the next row, and ends with
 * the Reset button.
 */
#include "GoldShop.h"

#include "GUIHelper.h"
#include "Globals.h"
#include "host/Host.h"

void GoldShop::drawMenu() {
  host::Rect r = beginShop(startRect, shopID);
  const float x = r.x;
  for (GoldItem& item : items) {
    r.x = x;
    r = item.onGUI(r, *this);
  }
  r.y += r.height - 0.0625f;
  if (addButton(GUIHelper::screenRect(r), "Reset")) {
    // Read before deleteAll, which erases the stored total.
    int gold = Globals::getTotalScore(0);
    host().settings().deleteAll();
    if (saveGold) Globals::setTotalScore(gold);
  }
}
