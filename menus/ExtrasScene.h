#pragma once

#include <string_view>

#include "host/Component.h"
#include "host/Scene.h"

// The scene "Extras": the menu framework's screens and shops, reachable from
// the game's main menu. Nothing is bought and no store is contacted; gold packs
// credit gold locally.
void BuildExtrasScene(host::Scene& scene);

// Answers the message "OpenExtras" (a main-menu button) by loading "Extras".
class OpenExtras : public host::ComponentOf<OpenExtras> {
 public:
  static constexpr std::string_view kKind = "OpenExtras";
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;
};
