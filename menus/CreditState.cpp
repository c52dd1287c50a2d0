/*
 * Steps through pairs of job and name on a timer and draws the current pair in the main panel.
 * update counts m_fadeTime down and moves m_index, which drawMenu reads. The index wraps by the
 * length of jobs alone, so drawMenu checks it against both lists.
 */
#include "CreditState.h"

#include "GUIHelper.h"
#include "MenuLayout.h"
#include "host/Host.h"

void CreditState::start() { m_index = 0; }

void CreditState::update() {
  m_fadeTime -= host().deltaTime();
  if (m_fadeTime >= 0) return;
  m_fadeTime = fadeTime;
  m_index += 1;
  host().log().write("Index" + std::to_string(m_index));
  // With two jobs, index 1 steps to 2 and wraps to 0. An empty list also ends at 0, where drawMenu
  // leaves the pair out.
  if (m_index >= static_cast<int>(jobs.size())) m_index = 0;
}

void CreditState::drawMenu() {
  const MenuLayout layout = MenuLayout::Current();
  const host::Rect panel = layout.mainPanel(beginMenu());
  host::Gui& gui = host().gui();
  if (backgroundTexture) gui.drawTexture(GUIHelper::screenRect(0, 0, 1, 1), backgroundTexture.get());
  gui.box(GUIHelper::screenRect(panel), "Credits");
  auto index = static_cast<std::size_t>(m_index);
  // Fewer names than jobs would read past the list: such a line is left out.
  if (m_done && index < jobs.size() && index < workers.size()) {
    gui.label(GUIHelper::screenRect(layout.row(panel, 0.5f)), jobs[index]);
    gui.label(GUIHelper::screenRect(layout.row(panel, 1.5f)), workers[index]);
  }
  if (addButton(GUIHelper::screenRect(layout.row(panel, 4)), " Main Menu")) swapObjects(mainMenuGO);
}
