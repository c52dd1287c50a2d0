/*
 * Draws the options column and swaps the sub-screen beside it, with m_currentSelectedGO recording
 * the one chosen last.
 */
#include "OptionState.h"

#include "GUIHelper.h"
#include "host/GameObject.h"
#include "host/Host.h"

void OptionState::drawMenu() {
  const host::Vec2 at = beginMenu();
  host::Gui& gui = host().gui();
  if (backTexture) gui.drawTexture(GUIHelper::screenRect(0, 0, 1, 1), backTexture.get());
  gui.box(GUIHelper::screenRect(at.x, at.y, 0.45f, 0.89f), "Option Menu");
  auto row = [&](float top) { return GUIHelper::screenRect(at.x + 0.05f, at.y + top, 0.35f, 0.1f); };
  if (addButton(row(0.2f), graphicsSTR)) swapGameObject(graphicsGO);
  if (addButton(row(0.325f), audioSTR)) swapGameObject(audioGO);
  if (addButton(row(0.45f), inputSTR)) swapGameObject(inputGO);
  if (addButton(row(0.775f), "Main Menu")) {
    // Sub-screens are shown by direct message, so the open one is sent away the same way before
    // leaving.
    if (m_currentSelectedGO != nullptr) m_currentSelectedGO->sendMessage("disable", -1);
    swapObjects(mainMenuGO);
  }
}

void OptionState::swapGameObject(host::GameObject* go) {
  // Choosing the current sub-screen again sends nothing, so it stays as it is.
  if (go != m_currentSelectedGO) {
    if (m_currentSelectedGO != nullptr) m_currentSelectedGO->sendMessage("disable", -1);
    if (go != nullptr) go->sendMessage("enable");
  }
  m_currentSelectedGO = go;
}
