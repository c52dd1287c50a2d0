#include "InputState.h"

#include "GUIHelper.h"
#include "MenuConstants.h"
#include "host/Host.h"

void InputState::start() {
  m_controls.clear();
  for (const std::string& line : controls) m_controls += line + "\n";
}

void InputState::drawMenu() {
  host::Vec3 p = beginDrawing();
  float px = p.x + MenuConstants::OFFSET_X, py = p.y + MenuConstants::OFFSET_Y;
  host().gui().box(GUIHelper::screenRect(px + 0.525f, py, 0.4f, 0.45f), "Input Menu");
  host().gui().label(GUIHelper::screenRect(px + 0.535f, py + 0.1f, 0.45f, 0.4f), m_controls);
}
