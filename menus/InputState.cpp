/*
 * Joins the control lines into one text at start and draws it in a panel that grows with the
 * wrapped text. drawMenu first lays out a one-row panel for its width alone, which does not depend
 * on the row count.
 */
#include "InputState.h"

#include <algorithm>

#include "GUIHelper.h"
#include "MenuLayout.h"
#include "host/Host.h"
#include "host/gui/TextLayout.h"

void InputState::start() {
  // Emptied first, so that a repeated start does not list the controls twice.
  m_controls.clear();
  for (const std::string& line : controls) m_controls += line + "\n";
}

void InputState::drawMenu() {
  const MenuLayout layout = MenuLayout::Current();
  const float slide = beginMenu();
  host::Gui& gui = host().gui();
  // As tall as the controls are when wrapped to the panel's width.
  const host::GuiStyle& style = gui.skin().label;
  const host::Rect line = GUIHelper::screenRect(layout.row(layout.besidePanel(slide, 1), 0));
  const float textHeight =
      host::layoutText(gui.skin().fontOf(style), m_controls, line.width - 2 * style.padding).height + 2 * style.padding;
  const float fraction = textHeight / static_cast<float>(host().screenHeight());
  // The first row gives rowHeight and each further one rowPitch: in landscape, a text 0.305 of the
  // screen high needs 1 + 0.21 / 0.105 = 3 rows.
  const float rows = 1 + std::max(0.0f, fraction - layout.rowHeight) / layout.rowPitch;
  const host::Rect panel = layout.besidePanel(slide, rows);
  gui.box(GUIHelper::screenRect(panel), "Input Menu");
  gui.label(GUIHelper::screenRect(layout.row(panel, 0, rows)), m_controls);
}
