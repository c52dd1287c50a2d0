/*
 * Draws the options menu and switches between the sub-screens beside it. The three upper buttons
 * go through swapGameObject, which uses m_currentSelectedGO to close the previous sub-screen
 * before opening the next.
 */
#include "OptionState.h"

#include "GUIHelper.h"
#include "MenuLayout.h"
#include "host/GameObject.h"
#include "host/Host.h"

void OptionState::drawMenu() {
  const MenuLayout layout = MenuLayout::Current();
  const host::Rect panel = layout.mainPanel(beginMenu());
  host::Gui& gui = host().gui();
  if (backTexture) gui.drawTexture(GUIHelper::screenRect(0, 0, 1, 1), backTexture.get());
  gui.box(GUIHelper::screenRect(panel), "Option Menu");
  auto row = [&](float at) { return GUIHelper::screenRect(layout.row(panel, at)); };
  if (addButton(row(0), graphicsSTR)) swapGameObject(graphicsGO);
  if (addButton(row(1), audioSTR)) swapGameObject(audioGO);
  if (addButton(row(2), inputSTR)) swapGameObject(inputGO);
  if (addButton(row(4), "Main Menu")) {
    // swapObjects is given only the main menu object, so the open sub-screen gets its own message
    // to close.
    if (m_currentSelectedGO != nullptr) m_currentSelectedGO->sendMessage("disable", -1);
    swapObjects(mainMenuGO);
  }
}

void OptionState::swapGameObject(host::GameObject* go) {
  // Choosing the open sub-screen again sends nothing; a null `go` closes the open one and opens
  // none.
  if (go != m_currentSelectedGO) {
    if (m_currentSelectedGO != nullptr) m_currentSelectedGO->sendMessage("disable", -1);
    if (go != nullptr) go->sendMessage("enable");
  }
  m_currentSelectedGO = go;
}
