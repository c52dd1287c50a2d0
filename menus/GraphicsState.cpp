#include "GraphicsState.h"

#include "GUIHelper.h"
#include "host/Host.h"
#include "host/gui/Design.h"

void GraphicsState::drawMenu() {
  const host::Vec2 at = beginMenu();
  host::Gui& gui = host().gui();
  gui.box(GUIHelper::screenRect(at.x + 0.525f, at.y, 0.4f, 0.45f), "Graphics Menu");
  gui.label(GUIHelper::screenRect(at.x + 0.57f, at.y + 0.1f, 0.4f, 0.475f),
            "Graphics Quality: " + std::to_string(host().qualityLevel()));
  if (addButton(GUIHelper::screenRect(at.x + 0.6f, at.y + 0.2f, 0.1f, 0.1f), "+")) host().increaseQualityLevel();
  if (addButton(GUIHelper::screenRect(at.x + 0.75f, at.y + 0.2f, 0.1f, 0.1f), "-")) host().decreaseQualityLevel();
  using namespace host::design;
  ThemeChoice theme = ThemeFromName(host().settings().getString(kThemeKey, "System")).value_or(ThemeChoice::System);
  if (addButton(GUIHelper::screenRect(at.x + 0.57f, at.y + 0.325f, 0.33f, 0.1f),
                "Theme: " + std::string(ThemeName(theme)))) {
    host().settings().setString(kThemeKey, ThemeName(NextTheme(theme)));
    // The screens take their colours when they are made: this one is made again in the new theme.
    host().loadScene("Extras");
  }
}
