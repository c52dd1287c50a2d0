/*
 * Draws an upgrade as a shop row with its level and price, and handles the press that buys the
 * next level. Too little gold puts an explanation in refusal; otherwise refusal is cleared and
 * attemptUpgrade is called.
 */
#include "ShopItem.h"

#include "BaseMenuState.h"
#include "GUIHelper.h"
#include "ShopRow.h"
#include "host/Host.h"

host::Rect ShopItem::onGUI(host::Rect r, BaseMenuState& bms) {
  host::Gui& gui = host::Host::current().gui();
  const ShopRow row = ShopRowBelow(r);
  int level = getCurrentLevel();
  // offset shifts only the numbers shown, not the comparison with maxLevel: level 0 of 3 with
  // offset 1 reads "1 / 4".
  const std::string of = " / " + std::to_string(maxLevel + offset);
  ShopRowName(gui, GUIHelper::screenRect(row.name), upgradeName + " " + std::to_string(level + offset) + of);
  if (level < maxLevel) {
    const std::string spoken = "Buy " + upgradeName + " " + std::to_string(level + 1 + offset) + of + " for " +
                               std::to_string(getGoldCost()) + " gold";
    if (bms.addButton(GUIHelper::screenRect(row.button), "Cost:" + std::to_string(getGoldCost()), spoken)) {
      const int cost = getGoldCost(), gold = Globals::getTotalScore(0);
      // Gold equal to the cost is enough.
      if (gold < cost) {
        refusal = upgradeName + " costs " + std::to_string(cost) + " gold; you have " + std::to_string(gold) + ". " +
                  kHowGoldIsEarned;
      } else {
        refusal.clear();
        attemptUpgrade();
      }
    }
  } else {
    gui.enabled = false;
    bms.addButton(GUIHelper::screenRect(row.button), "MAXED OUT", upgradeName + ": every level bought");
  }
  // The flag belongs to the shared gui, so without this a maxed-out row would leave later controls
  // disabled.
  gui.enabled = true;
  return row.next;
}
