#pragma once

#include <string>

#include "host/Color.h"
#include "host/gui/AccessibleScreen.h"
#include "host/gui/Design.h"
#include "host/gui/TextLayout.h"
#include "host/widgets/Widget.h"

namespace host {

// A text shown until it is changed (the game's status line, button labels).
class TextWidget : public ComponentOf<TextWidget, Widget> {
 public:
  static constexpr std::string_view kKind = "Text";

  std::string text;
  Color color = design::Current().text;
  float fontSize = design::type::kBody;  // pixels on a 720-pixel-high screen
  std::string fontName = design::type::kFamily;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wordWrap = true;
  // A glyph drawn before the words (a button's icon), in the same font, so it is
  // as sharp as the words at every size; a screen reader hears only the words.
  std::string icon;
  std::string spoken;             // what a screen reader gets instead, when the text is figures rather than words
  AccessibleRole accessibleRole;  // a heading, say

  void onGUI() override;

 private:
  // The smallest a label of `size` pixels may be drawn to keep its icon.
  float SmallestWithIcon(float size) const;
};

}  // namespace host
