#pragma once

#include <string_view>

#include "host/Component.h"
#include "host/Scene.h"

// The scene "Extras": the menu framework's screens and the upgrade shop,
// reachable from the game's main menu. Gold is earned by winning games and
// buys board colours; no money is taken and no store is contacted. The
// opponents are chosen under New Game, all open from the start: the Extras
// have no stage select.
void BuildExtrasScene(host::Scene& scene);

// Answers the message "OpenExtras" (a main-menu button) by loading "Extras".
class OpenExtras : public host::ComponentOf<OpenExtras> {
 public:
  static constexpr std::string_view kKind = "OpenExtras";
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;
};
