/*
 * Draws a gold pack as a shop row and adds its bonus to the stored gold total. The button goes
 * through attemptUpgrade, which returns early on iPhone, while purchaseItem answers to a matching
 * product id; both end in creditGold.
 */
#include "GoldItem.h"

#include <algorithm>
#include <limits>

#include "BaseMenuState.h"
#include "GUIHelper.h"
#include "Globals.h"
#include "ShopRow.h"
#include "host/Host.h"

void GoldItem::creditGold() const {
  // Added as long long so that the sum cannot overflow int before the clamp: 2147483000 + 1000
  // gives 2147484000, which is stored as 2147483647.
  long long total = static_cast<long long>(Globals::getTotalScore(0)) + goldBonus;
  // A total near the limit stays there instead of wrapping to a debt.
  total = std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  Globals::setTotalScore(static_cast<int>(total));
}

void GoldItem::attemptUpgrade() {
  if (host::Host::current().runtimePlatform() == host::RuntimePlatform::IPhone) return;
  creditGold();
}

void GoldItem::purchaseItem(const std::string& pid) {
  if (pid == productID) creditGold();
}

host::Rect GoldItem::onGUI(host::Rect r, BaseMenuState& bms) {
  host::Gui& gui = host::Host::current().gui();
  const ShopRow row = ShopRowBelow(r);
  ShopRowName(gui, GUIHelper::screenRect(row.name), upgradeName);
  if (bms.addButton(GUIHelper::screenRect(row.button), "Cost $" + costInUSD,
                    "Buy " + upgradeName + " for $" + costInUSD)) {
    attemptUpgrade();
  }
  gui.enabled = true;
  return row.next;
}
