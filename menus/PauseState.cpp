/*
 * Stops game time on Escape and draws the buttons that start it again. Each button leaves the menu
 * state and restores regularTimeScale through unapuseGame; restart and main menu then load a
 * scene, after time is running again. Code that enters this state by another way must set the time
 * scale to 0 itself.
 */
#include "PauseState.h"

#include "GUIHelper.h"
#include "MenuLayout.h"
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
  // Wider and lower rows on a screen held upright, where a third of the width is narrow.
  const MenuLayout layout = MenuLayout::Current();
  const float width = layout.upright ? 0.6f : 0.3f, height = layout.upright ? layout.rowHeight : 0.1f;
  const float step = layout.upright ? layout.rowPitch * 1.2f : 0.15f;
  // Rows are centred on p.x and counted from p.y: in landscape with p.y at 0.45, restart is at
  // 0.3, resume at 0.45 and main menu at 0.6.
  auto row = [&](float rows) { return GUIHelper::screenRect(p.x - width / 2, p.y + rows * step, width, height); };
  if (offersRestart && addButton(row(-1), restartSTR)) {
    MenuStateManager::enterStateUsingGameObject(nullptr);
    unapuseGame();
    host().loadScene(host().currentSceneIndex());
  }
  if (addButton(row(0), resumeSTR)) {
    MenuStateManager::enterStateUsingGameObject(nullptr);
    unapuseGame();
  }
  if (addButton(row(1), mainMenuSTR)) {
    MenuStateManager::enterStateUsingGameObject(nullptr);
    unapuseGame();
    host().loadScene(levelSceneIndex);
  }
}
