#include "PauseState.h"

#include "GUIHelper.h"
#include "host/GameObject.h"
#include "host/Host.h"

void PauseState::awake() {
  BaseMenuState::awake();
  gameObject().localPosition = startPos;
}

void PauseState::update() {
  if (!host().input().keyPressedThisFrame(host::Key::Escape)) return;
  MenuStateManager::enterStateUsingName(m_stateID);
  host().setTimeScale(0);
}

void PauseState::unapuseGame() { host().setTimeScale(regularTimeScale); }

void PauseState::drawMenu() {
  host::Vec3 p = beginDrawing();
  host::Gui& gui = host().gui();
  if (backgroundTexture) gui.drawTexture(GUIHelper::screenRect(0, 0, 1, 1), backgroundTexture.get());
  auto row = [&](float top) { return GUIHelper::screenRect(p.x - 0.15f, p.y + top, 0.3f, 0.1f); };
  if (offersRestart && addButton(row(-0.15f), restartSTR)) {
    MenuStateManager::enterStateUsingGameObject(nullptr);
    unapuseGame();
    host().loadScene(host().currentSceneIndex());
  }
  if (addButton(row(0), resumeSTR)) {
    MenuStateManager::enterStateUsingGameObject(nullptr);
    unapuseGame();
  }
  if (addButton(row(0.15f), mainMenuSTR)) {
    MenuStateManager::enterStateUsingGameObject(nullptr);
    unapuseGame();
    host().loadScene(levelSceneIndex);
  }
}
