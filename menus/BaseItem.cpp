#include "BaseItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

void BaseItem::attemptUpgrade() {
  int gold = Globals::getTotalScore(0);
  if (upgradeSpell(gold)) Globals::setTotalScore(gold);
}

int BaseItem::getCurrentLevel() const {
  // Not std::clamp: a shop set up with minVal above maxLevel must not be undefined.
  return std::min(std::max(Globals::getIntValue(shopID, 0), minVal), maxLevel);
}

void BaseItem::setLevel(int levelID) { Globals::setIntValue(shopID, levelID); }

int BaseItem::getGoldCost() const {
  double factor = std::pow(2.0, static_cast<double>(getCurrentLevel()) + initalLevel - 1) - 1;
  double cost = static_cast<double>(initalCost) + std::trunc(static_cast<double>(baseCost) * factor);
  // Odd item settings can overflow an int; such a cost is held at the limits.
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(cost, lo, hi));
}

bool BaseItem::upgradeSpell(int& gold) {
  int level = getCurrentLevel();
  int cost = getGoldCost();
  if (level >= maxLevel || gold < cost) return false;
  setLevel(level + 1);
  gold -= cost;
  return true;
}

void BaseItem::onPressCBF(const std::string& id) {
  if (id == "buy") attemptUpgrade();
}
