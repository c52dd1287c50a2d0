#pragma once

#include <string>
#include <string_view>

#include "BaseMenuState.h"

// A menu state that draws nothing: entering it loads another scene. Screens
// whose "Main Menu" leads out of their scene link to one of these.
class SceneLink : public MenuStateOf<SceneLink> {
 public:
  static constexpr std::string_view kKind = "SceneLink";
  std::string sceneName;

  void onEnterState(const std::string& sid) override;
};
