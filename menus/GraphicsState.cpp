/*
 * Draws the quality level, a pair of buttons that step it, and a button that cycles the theme, in
 * a panel of three rows. The level text is read once before the buttons, so a press shows from the
 * next draw on.
 */
#include "GraphicsState.h"

#include "GUIHelper.h"
#include "MenuLayout.h"
#include "host/Host.h"
#include "host/gui/Design.h"

void GraphicsState::drawMenu() {
  const MenuLayout layout = MenuLayout::Current();
  const host::Rect panel = layout.besidePanel(beginMenu(), 3);
  host::Gui& gui = host().gui();
  gui.box(GUIHelper::screenRect(panel), "Graphics Menu");
  const std::string level = std::to_string(host().qualityLevel());
  gui.label(GUIHelper::screenRect(layout.row(panel, 0)), "Graphics Quality: " + level);
  // Row 1 is split in two: part 0 on the left raises the level, part 1 on the right lowers it.
  if (addButton(GUIHelper::screenRect(layout.row(panel, 1, 1, 0, 2)), "+", "Raise Graphics Quality, now " + level)) {
    host().increaseQualityLevel();
  }
  if (addButton(GUIHelper::screenRect(layout.row(panel, 1, 1, 1, 2)), "-", "Lower Graphics Quality, now " + level)) {
    host().decreaseQualityLevel();
  }
  using namespace host::design;
  // A missing key falls back to System through getString's default, and a stored name that is not
  // a theme does so through value_or.
  ThemeChoice theme = ThemeFromName(host().settings().getString(kThemeKey, "System")).value_or(ThemeChoice::System);
  if (addButton(GUIHelper::screenRect(layout.row(panel, 2)), "Theme: " + std::string(ThemeName(theme)))) {
    host().settings().setString(kThemeKey, ThemeName(NextTheme(theme)));
    // The screens take their colours when they are made: this one is made again in the new theme.
    host().loadScene("Extras");
  }
}
