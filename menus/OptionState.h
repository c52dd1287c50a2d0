#pragma once

#include <memory>
#include <string>

#include "BaseMenuState.h"
#include "host/Texture.h"

// The options menu: stays shown while one of its sub-screens (graphics, audio,
// input) slides in beside it, by "enable"/"disable" messages sent straight to
// the sub-screen rather than through the state manager.
class OptionState : public MenuStateOf<OptionState> {
 public:
  static constexpr std::string_view kKind = "OptionState";
  std::shared_ptr<host::Texture> backTexture;
  std::string graphicsSTR = "Graphics";
  std::string audioSTR = "Audio";
  std::string inputSTR = "Input";
  // Scene objects of the same scene; they outlive this screen's use of them.
  host::GameObject* graphicsGO = nullptr;
  host::GameObject* audioGO = nullptr;
  host::GameObject* inputGO = nullptr;
  host::GameObject* mainMenuGO = nullptr;
  host::GameObject* m_currentSelectedGO = nullptr;

  void drawMenu() override;
  void swapGameObject(host::GameObject* go);
};
