#pragma once

#include <memory>
#include <string>

#include "BaseMenuState.h"
#include "host/Texture.h"

// The pause menu: the escape (back) key stops game time and slides it in; its
// buttons restart the scene, resume, or go to the main menu, each restoring time.
class PauseState : public MenuStateOf<PauseState> {
 public:
  static constexpr std::string_view kKind = "PauseState";
  std::string restartSTR = "Restart level";
  std::string resumeSTR = "Resume";
  std::string mainMenuSTR = "Main Menu";
  float regularTimeScale = 1;
  int levelSceneIndex = 0;
  // Restart only where the scene is a level to play again; elsewhere it would only show the same screen.
  bool offersRestart = true;
  std::shared_ptr<host::Texture> backgroundTexture;

  void awake() override;
  void update() override;
  void drawMenu() override;
  void unapuseGame();
};
