/*
 * Steps through the credits by a countdown in update(), which runs whether or not the screen is
 * on, while drawMenu() shows the pair at the shared m_index.
 */
#include "CreditState.h"

#include "GUIHelper.h"
#include "host/Host.h"

void CreditState::start() { m_index = 0; }

void CreditState::update() {
  m_fadeTime -= host().deltaTime();
  if (m_fadeTime >= 0) return;
  m_fadeTime = fadeTime;
  m_index += 1;
  host().log().write("Index" + std::to_string(m_index));
  // With an empty list the index stays 0, and the size checks in drawMenu() leave the lines out.
  if (m_index >= static_cast<int>(jobs.size())) m_index = 0;
}

void CreditState::drawMenu() {
  const host::Vec2 at = beginMenu();
  host::Gui& gui = host().gui();
  if (backgroundTexture) gui.drawTexture(GUIHelper::screenRect(0, 0, 1, 1), backgroundTexture.get());
  auto index = static_cast<std::size_t>(m_index);
  // Fewer names than jobs would read past the list: such a line is left out.
  if (m_done && index < jobs.size() && index < workers.size()) {
    // These positions do not follow the sliding panel, hence the wait for m_done.
    gui.label(GUIHelper::screenRect(0.55f, 0.4f, 0.6f, 0.1f), jobs[index]);
    gui.label(GUIHelper::screenRect(0.575f, 0.5f, 0.6f, 0.1f), workers[index]);
  }
  gui.box(GUIHelper::screenRect(at.x, at.y, 0.45f, 0.89f), "Credits");
  if (addButton(GUIHelper::screenRect(at.x + 0.05f, at.y + 0.775f, 0.35f, 0.1f), " Main Menu")) swapObjects(mainMenuGO);
}
