#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/Color.h"
#include "host/Texture.h"
#include "host/gui/Font.h"
#include "host/gui/TextLayout.h"

namespace host {

struct GuiStyleState {
  Color background = Color::clear();
  std::shared_ptr<Texture> texture;  // drawn over the background colour when set
  Color textColor = Color::white();
};

// How one kind of control looks. A style without a font uses its skin's font.
struct GuiStyle {
  std::string name;
  GuiStyleState normal;
  GuiStyleState hover;
  GuiStyleState active;  // held down
  Font font;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  float padding = 4;
  bool rounded = true;  // the design's corners on its background
  float elevation = 0;  // pixels on a 720-pixel screen it stands up (its shadow); 0: flat
};

// A set of named styles and a default font. "Selected" is the style of the
// keyboard-highlighted menu button.
class GuiSkin {
 public:
  std::string name;
  Font font;
  GuiStyle box;
  GuiStyle label;
  GuiStyle button;
  GuiStyle textArea;
  GuiStyle horizontalSlider;
  GuiStyle horizontalSliderThumb;

  // A built-in or custom style by name; a missing name gives the label style.
  const GuiStyle& style(std::string_view styleName) const;
  GuiStyle& addStyle(GuiStyle style);  // replaces one of the same name
  bool hasStyle(std::string_view styleName) const;

  const Font& fontOf(const GuiStyle& style) const { return style.font.isSet() ? style.font : font; }

  // The current theme's colours (design::Current), sized for a screen `screenHeight` pixels high.
  // Its text is never smaller than `smallest` pixels.
  static GuiSkin standard(FontLibrary& fonts, float screenHeight, float smallest = 12);

 private:
  std::map<std::string, GuiStyle, std::less<>> custom_;
};

}  // namespace host
