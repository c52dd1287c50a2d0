#pragma once

#include <string>
#include <string_view>

#include "host/Component.h"
#include "host/GameObject.h"
#include "host/Vector.h"

// Level progress in the settings store, two tuning scalars, and small
// scene-object utilities for menu scenes. Main thread only.
class Misc {
 public:
  static inline const std::string MAX_LEVEL_STR = "XXX_MAXX_LEVEL";
  static constexpr float MOBILE_SPAWN_DELAY_TIME_SCALAR = 2.0f;
  static constexpr float MOBILE_ASTEROID_MOVE_SCALAR = 0.5f;
  static inline const std::string START_ROUND_STR = "XX_START_ROUND";
  static inline const std::string START_SPAWNER_STR = "XX_START_SPAWNER";

  static void setStartSpawnerIndex(int startRound);
  static int getStartSpawnerIndex();
  static void setStartRound(int startRound);
  static int getStartRound();
  static int getMaxLevel();  // the highest unlocked level, 2 on a fresh store
  // Only raises the stored level: false (and nothing stored) when not higher.
  static bool setMaxLevel(int maxLevel);
  static bool isMobilePlatform();

  static void setChildrenActive(host::GameObject* go, bool active);
  static void setChildrenActiveRecursively(host::GameObject* t1, bool state);
  // Sets `go` itself, but only when it has children.
  static void setActiveRecursively(host::GameObject* go, bool active);
  // Looks at the first child only.
  static host::Component* getComponentInChildrenNotSelf(host::GameObject* t1, std::string_view scriptName);
  // A copy of `effectGO` at `pos`, destroyed after `effectTTL` seconds of game time.
  static void createAndDestroyGameObject(const host::GameObject* effectGO, host::Vec3 pos, float effectTTL);
};
