/*
 * The held back key, polled in each update, and the "LoadMainMenu" message both end in one method,
 * which shows the loading image before it asks the host for the menu scene.
 */
#include "SceneController.h"

#include "host/Host.h"

void SceneController::start() {
  if (LoadingImage != nullptr) LoadingImage->setActive(false);
  host().setSleepTimeout(host::sleep_timeout::kNeverSleep);
}

void SceneController::update() {
  if (host().input().keyHeld(host::Key::Escape) && !(backKeyTaken && backKeyTaken())) LoadMainMenu();
}

void SceneController::LoadMainMenu() {
  if (LoadingImage != nullptr) LoadingImage->setActive(true);
  host().loadScene("MainMenu");
}

bool SceneController::receiveMessage(std::string_view name, const host::MessageArgument&) {
  if (name != "LoadMainMenu") return false;
  LoadMainMenu();
  return true;
}
