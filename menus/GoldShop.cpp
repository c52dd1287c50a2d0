#include "GoldShop.h"

#include "GUIHelper.h"
#include "Globals.h"
#include "host/Host.h"

void GoldShop::drawMenu() {
  host::Vec3 p = beginDrawing();
  host::Rect r = startRect;
  r.x += p.x;
  r.y += p.y;
  host().gui().box(GUIHelper::screenRect(r), shopID + "\nGold:" + std::to_string(Globals::getTotalScore(0)));
  float x = r.x;
  r.y += 0.041666668f;
  for (GoldItem& item : items) {
    r.x = x;
    r = item.onGUI(r, *this);
  }
  r.y += r.height - 0.0625f;
  r.height = 0.09375f;
  if (addButton(GUIHelper::screenRect(r), "Reset")) {
    int gold = Globals::getTotalScore(0);
    host().settings().deleteAll();
    if (saveGold) Globals::setTotalScore(gold);
  }
}
