#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Component.h"
#include "host/Scene.h"

// The scene "Extras": the menu framework's screens and the upgrade shop,
// reachable from the game's main menu. Gold is earned by winning games and
// buys board colours; no money is taken and no store is contacted.
// What the stage select plays: the texts of its level buttons, the game's
// start of a level and its count of unlocked levels. Left empty, the stage
// select loads the scenes of the levels' build indices.
struct ExtrasStages {
  std::vector<std::string> levelNames;
  std::function<void(int level)> playLevel;
  std::function<int()> unlockedLevels;
};
void BuildExtrasScene(host::Scene& scene, const ExtrasStages& levels = {});

// Answers the message "OpenExtras" (a main-menu button) by loading "Extras".
class OpenExtras : public host::ComponentOf<OpenExtras> {
 public:
  static constexpr std::string_view kKind = "OpenExtras";
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;
};
