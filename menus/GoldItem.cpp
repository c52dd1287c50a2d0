#include "GoldItem.h"

#include <algorithm>
#include <limits>

#include "BaseMenuState.h"
#include "GUIHelper.h"
#include "Globals.h"
#include "host/Host.h"

void GoldItem::creditGold() const {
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
  r.y += 0.046875f;
  r.x += 0.020833334f;
  r.width = 0.26041666f;
  r.height = 0.09375f;
  gui.box(GUIHelper::screenRect(r), upgradeName);
  r.x += 0.28125f;
  r.width = 0.15625f;
  if (bms.addButton(GUIHelper::screenRect(r), "Cost $" + costInUSD)) attemptUpgrade();
  r.y += r.height + 0.0078125f;
  gui.enabled = true;
  return r;
}
