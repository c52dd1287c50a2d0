/*
 * Joins the control lines into one string at start and draws that string, so a later change to
 * controls shows only after start runs again.
 */
#include "InputState.h"

#include "GUIHelper.h"
#include "host/Host.h"

void InputState::start() {
  m_controls.clear();
  for (const std::string& line : controls) m_controls += line + "\n";
}

void InputState::drawMenu() {
  const host::Vec2 at = beginMenu();
  host().gui().box(GUIHelper::screenRect(at.x + 0.525f, at.y, 0.4f, 0.45f), "Input Menu");
  host().gui().label(GUIHelper::screenRect(at.x + 0.535f, at.y + 0.1f, 0.45f, 0.4f), m_controls);
}
