#include "ShopItem.h"

#include "BaseMenuState.h"
#include "GUIHelper.h"
#include "host/Host.h"

host::Rect ShopItem::onGUI(host::Rect r, BaseMenuState& bms) {
  host::Gui& gui = host::Host::current().gui();
  r.y += 0.046875f;
  r.x += 0.020833334f;
  r.width = 0.26041666f;
  r.height = 0.09375f;
  int level = getCurrentLevel();
  gui.box(GUIHelper::screenRect(r),
          upgradeName + " " + std::to_string(level + offset) + " / " + std::to_string(maxLevel + offset));
  r.x += 0.28125f;
  r.width = 0.15625f;
  if (level < maxLevel) {
    if (bms.addButton(GUIHelper::screenRect(r), "Cost:" + std::to_string(getGoldCost()))) attemptUpgrade();
  } else {
    gui.enabled = false;
    bms.addButton(GUIHelper::screenRect(r), "MAXED OUT");
  }
  r.y += r.height + 0.0078125f;
  gui.enabled = true;
  return r;
}
