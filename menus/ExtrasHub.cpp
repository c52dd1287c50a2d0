/*
 * Draws the hub panel and brings it back when no screen is on. Options, Credits and Pause swap the
 * hub for another screen, while Upgrades opens the shop beside it through showBeside, which
 * remembers it in m_beside until a different state is entered.
 */
#include "ExtrasHub.h"

#include "GUIHelper.h"
#include "MenuLayout.h"
#include "host/Host.h"

void ExtrasHub::start() { MenuStateManager::enterState(m_stateID); }

void ExtrasHub::update() {
  for (const auto& object : host().scene().objects()) {
    const auto* state = object->getComponent<BaseMenuState>();
    // One screen that is on ends the search, so the hub is entered only when none is.
    if (state != nullptr && state->m_on) return;
  }
  MenuStateManager::enterState(m_stateID);
}

void ExtrasHub::onEnterState(const std::string& sid) {
  BaseMenuState::onEnterState(sid);
  if (sid != m_stateID) m_beside = nullptr;  // the shop slides out with the hub
}

void ExtrasHub::showBeside(host::GameObject* go) {
  // Pressing the same button again sends no second "enable".
  if (go == m_beside) return;
  if (m_beside != nullptr) m_beside->sendMessage("disable", -1);
  if (go != nullptr) go->sendMessage("enable");
  m_beside = go;
}

void ExtrasHub::drawMenu() {
  const MenuLayout layout = MenuLayout::Current();
  const host::Rect panel = layout.mainPanel(beginMenu());
  host().gui().box(GUIHelper::screenRect(panel), "Extras");
  float row = 0;
  auto next = [&] { return GUIHelper::screenRect(layout.row(panel, row++)); };
  if (addButton(next(), "Options")) swapObjects(optionsGO);
  if (addButton(next(), "Credits")) swapObjects(creditsGO);
  if (addButton(next(), "Upgrades")) showBeside(upgradesGO);
  if (addButton(next(), "Pause")) {
    swapObjects(pauseGO);
    // PauseState stops time itself only on Escape, so opening it from here has to stop time too.
    host().setTimeScale(0);
  }
  if (addButton(next(), "Main Menu")) host().loadScene("MainMenu");
}
