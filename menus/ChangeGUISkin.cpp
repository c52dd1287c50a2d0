/*
 * Writes the chosen entry's four fonts into the skin object itself, so whoever shares that skin
 * sees them too; m_changed keeps later passes from doing it again.
 */
#include "ChangeGUISkin.h"

#include "host/GameObject.h"
#include "host/Host.h"

void ChangeGUISkin::onGUI() {
  if (m_changed) return;  // the object goes at the end of the frame
  m_changed = true;
  changeGUISkins(guiSkin0.get());
  host().scene().destroy(gameObject());
}

void ChangeGUISkin::changeGUISkins(host::GuiSkin* gs) const {
  if (gs == nullptr) return;
  const FontEx* chosen = FontEx::getFontEx(fonts);
  if (chosen == nullptr) return;
  gs->font = chosen->font;
  gs->box.font = chosen->boxFont;
  gs->label.font = chosen->labelFont;
  gs->button.font = chosen->buttonFont;
}
