/*
 * Collects a frame's buttons and texts into one list in call order, so two screens with the same
 * controls in a different order compare unequal.
 */
#include "host/gui/AccessibleScreen.h"

namespace host {

void AccessibleScreen::addButton(const Rect& rect, std::string_view name, bool enabled, bool behindDialog,
                                 const AccessibleRole& role) {
  if (name.empty()) return;
  controls_.push_back({AccessibleControl::Kind::Button, std::string(name), rect, enabled, behindDialog, role});
}

void AccessibleScreen::addText(const Rect& rect, std::string_view text, const AccessibleRole& role) {
  // Also true for an empty text, where nothing is found either.
  if (text.find_first_not_of(" \n") == std::string_view::npos) return;
  controls_.push_back({AccessibleControl::Kind::Text, std::string(text), rect, true, false, role});
}

}  // namespace host
