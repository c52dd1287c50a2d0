#pragma once

#include <functional>

#include "host/Component.h"
#include "host/GameObject.h"

// On a chess screen: the back key returns to the main menu, and the screen
// does not sleep while the app runs. Main thread only.
class SceneController : public host::ComponentOf<SceneController> {
 public:
  static constexpr std::string_view kKind = "SceneController";
  host::GameObject* LoadingImage = nullptr;
  // True while the screen uses the back key itself (to close a panel).
  std::function<bool()> backKeyTaken;

  void start() override;
  void update() override;  // while the back key is held: LoadMainMenu
  void LoadMainMenu();
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;
};
