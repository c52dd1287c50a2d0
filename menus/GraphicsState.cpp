#include "GraphicsState.h"

#include "GUIHelper.h"
#include "MenuConstants.h"
#include "host/Host.h"

void GraphicsState::drawMenu() {
  host::Vec3 p = beginDrawing();
  float px = p.x + MenuConstants::OFFSET_X, py = p.y + MenuConstants::OFFSET_Y;
  host::Gui& gui = host().gui();
  gui.box(GUIHelper::screenRect(px + 0.525f, py, 0.4f, 0.45f), "Graphics Menu");
  gui.label(GUIHelper::screenRect(px + 0.57f, py + 0.1f, 0.4f, 0.475f),
            "Graphics Quality: " + std::to_string(host().qualityLevel()));
  if (addButton(GUIHelper::screenRect(px + 0.6f, py + 0.2f, 0.1f, 0.1f), "+")) host().increaseQualityLevel();
  if (addButton(GUIHelper::screenRect(px + 0.75f, py + 0.2f, 0.1f, 0.1f), "-")) host().decreaseQualityLevel();
}
