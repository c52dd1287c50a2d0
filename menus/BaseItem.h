#pragma once

#include <string>

#include "Globals.h"

// One upgrade of a shop: its level is the integer stored under the upgrade's
// name, and the next level costs initalCost + baseCost x (2^(level + initalLevel - 1) - 1) gold.
class BaseItem {
 public:
  int initalLevel = 0;
  int initalCost = 0;
  int baseCost = 100;
  Globals::Upgrade shopID = Globals::Upgrade::HEALTH_BONUS;
  int maxLevel = 5;
  int minVal = 1;
  int offset = 3;  // added to levels where they are shown

  virtual ~BaseItem() = default;
  // Buys the next level with the stored gold total, when there is enough.
  virtual void attemptUpgrade();
  // The stored level held within [minVal, maxLevel].
  virtual int getCurrentLevel() const;
  virtual void setLevel(int levelID);

  int getMaxLevel() const { return maxLevel; }
  int getGoldCost() const;
  // Raises the level and takes its cost from `gold`; false (nothing changed) at
  // the top level or without enough gold.
  bool upgradeSpell(int& gold);
  void onPressCBF(const std::string& id);
};
