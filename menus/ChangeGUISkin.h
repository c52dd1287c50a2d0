#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "FontEx.h"
#include "host/Component.h"
#include "host/gui/GuiSkin.h"

// Picks the fonts of a GUI skin by screen width on its first GUI pass, then
// destroys its own object so that it acts once.
class ChangeGUISkin : public host::ComponentOf<ChangeGUISkin> {
 public:
  static constexpr std::string_view kKind = "ChangeGUISkin";
  std::shared_ptr<host::GuiSkin> guiSkin0;
  std::vector<FontEx> fonts;

  void onGUI() override;
  // Leaves `gs` alone when it is unset or no entry of `fonts` fits the screen.
  void changeGUISkins(host::GuiSkin* gs) const;

 private:
  bool m_changed = false;
};
