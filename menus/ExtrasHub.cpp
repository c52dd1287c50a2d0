#include "ExtrasHub.h"

#include "GUIHelper.h"
#include "host/Host.h"

void ExtrasHub::start() { MenuStateManager::enterState(m_stateID); }

void ExtrasHub::update() {
  for (const auto& object : host().scene().objects()) {
    const auto* state = object->getComponent<BaseMenuState>();
    if (state != nullptr && state->m_on) return;
  }
  MenuStateManager::enterState(m_stateID);
}

void ExtrasHub::onEnterState(const std::string& sid) {
  BaseMenuState::onEnterState(sid);
  if (sid != m_stateID) m_beside = nullptr;  // the shop slides out with the hub
}

void ExtrasHub::showBeside(host::GameObject* go) {
  if (go == m_beside) return;
  if (m_beside != nullptr) m_beside->sendMessage("disable", -1);
  if (go != nullptr) go->sendMessage("enable");
  m_beside = go;
}

void ExtrasHub::drawMenu() {
  const host::Vec2 at = beginMenu();
  host().gui().box(GUIHelper::screenRect(at.x, at.y, 0.45f, 0.89f), "Extras");
  int row = 0;
  // Rows of 0.095 of the height: finger-sized (34 CSS pixels) on a phone on its side.
  auto next = [&] {
    return GUIHelper::screenRect(at.x + 0.05f, at.y + 0.1f + 0.105f * static_cast<float>(row++), 0.35f, 0.095f);
  };
  if (addButton(next(), "Options")) swapObjects(optionsGO);
  if (addButton(next(), "Credits")) swapObjects(creditsGO);
  if (addButton(next(), "Upgrades")) showBeside(upgradesGO);
  if (addButton(next(), "Pause")) {
    swapObjects(pauseGO);
    host().setTimeScale(0);
  }
  if (addButton(next(), "Main Menu")) host().loadScene("MainMenu");
}
