/*
 * Draws the quality level with two buttons that step it on the host. The label is drawn before the
 * buttons act, so a press shows on the next pass.
 */
#include "GraphicsState.h"

#include "GUIHelper.h"
#include "host/Host.h"

void GraphicsState::drawMenu() {
  const host::Vec2 at = beginMenu();
  host::Gui& gui = host().gui();
  gui.box(GUIHelper::screenRect(at.x + 0.525f, at.y, 0.4f, 0.45f), "Graphics Menu");
  gui.label(GUIHelper::screenRect(at.x + 0.57f, at.y + 0.1f, 0.4f, 0.475f),
            "Graphics Quality: " + std::to_string(host().qualityLevel()));
  if (addButton(GUIHelper::screenRect(at.x + 0.6f, at.y + 0.2f, 0.1f, 0.1f), "+")) host().increaseQualityLevel();
  if (addButton(GUIHelper::screenRect(at.x + 0.75f, at.y + 0.2f, 0.1f, 0.1f), "-")) host().decreaseQualityLevel();
}
