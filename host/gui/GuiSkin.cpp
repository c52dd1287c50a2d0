/*
 * Finds styles by name and builds the standard skin for a screen height. Added styles live in a
 * map that is searched before the six built-in fields, so an added "button" hides the built-in one
 * in style(), while code reading the field directly still gets the built-in.
 */
#include "host/gui/GuiSkin.h"

#include <algorithm>

namespace host {

const GuiStyle& GuiSkin::style(std::string_view styleName) const {
  if (auto it = custom_.find(styleName); it != custom_.end()) return it->second;
  for (const GuiStyle* s : {&box, &label, &button, &textArea, &horizontalSlider, &horizontalSliderThumb}) {
    if (s->name == styleName) return *s;
  }
  return label;
}

GuiStyle& GuiSkin::addStyle(GuiStyle style) {
  // The key is copied out first because the style, with its name, is moved into the map. Replacing
  // assigns in place, so earlier references to that style see the new look.
  std::string key = style.name;
  return custom_.insert_or_assign(std::move(key), std::move(style)).first->second;
}

// Tells a missing name apart from the label style, which style() returns in both cases.
bool GuiSkin::hasStyle(std::string_view styleName) const {
  if (custom_.count(styleName) > 0) return true;
  for (const GuiStyle* s : {&box, &label, &button, &textArea, &horizontalSlider, &horizontalSliderThumb}) {
    if (s->name == styleName) return true;
  }
  return false;
}

GuiSkin GuiSkin::standard(FontLibrary& fonts, float screenHeight) {
  GuiSkin skin;
  skin.name = "standard";
  // About 30 lines of text fit the screen's height, whatever its pixel count.
  float size = std::max(12.0f, std::round(screenHeight / 30));
  skin.font = fonts.font("DejaVuSans", size);
  // A height of 1080 gives text of 36 and padding of 9; a height of 300 gives the minimum text of
  // 12 and padding of 3.
  float pad = std::max(2.0f, std::round(size / 4));

  skin.box.name = "box";
  skin.box.normal = {Color::rgb(0x1c2430, 0.85f), nullptr, Color::white()};
  // A state left unset would have a clear background, so styles without a separate hover or active
  // look repeat the normal one.
  skin.box.hover = skin.box.active = skin.box.normal;
  skin.box.alignment = TextAnchor::UpperCenter;
  skin.box.padding = pad;

  skin.label.name = "label";
  skin.label.normal = {Color::clear(), nullptr, Color::white()};
  skin.label.hover = skin.label.active = skin.label.normal;
  // Gui::fittedFont leaves wrapping styles at full size, so long labels take more lines instead of
  // shrinking.
  skin.label.wordWrap = true;
  skin.label.padding = 0;

  skin.button.name = "button";
  skin.button.normal = {Color::rgb(0x3a4a60), nullptr, Color::white()};
  skin.button.hover = {Color::rgb(0x4a5e7a), nullptr, Color::white()};
  skin.button.active = {Color::rgb(0x2a3646), nullptr, Color::rgb(0xd0d8e0)};
  skin.button.alignment = TextAnchor::MiddleCenter;
  skin.button.padding = pad;

  skin.textArea.name = "textarea";
  skin.textArea.normal = {Color::rgb(0x10141a, 0.9f), nullptr, Color::rgb(0xe8e8e8)};
  skin.textArea.hover = skin.textArea.active = skin.textArea.normal;
  skin.textArea.wordWrap = true;
  skin.textArea.padding = pad;

  skin.horizontalSlider.name = "horizontalslider";
  skin.horizontalSlider.normal = {Color::rgb(0x2a3646), nullptr, Color::white()};
  skin.horizontalSlider.hover = skin.horizontalSlider.active = skin.horizontalSlider.normal;

  skin.horizontalSliderThumb.name = "horizontalsliderthumb";
  skin.horizontalSliderThumb.normal = {Color::rgb(0x8aa4c8), nullptr, Color::white()};
  skin.horizontalSliderThumb.hover = {Color::rgb(0xa8c0e0), nullptr, Color::white()};
  skin.horizontalSliderThumb.active = {Color::rgb(0xc8d8f0), nullptr, Color::white()};

  // Copied once the button is complete, to take over its alignment and padding; only the name and
  // colours differ.
  GuiStyle selected = skin.button;
  selected.name = "Selected";
  selected.normal = {Color::rgb(0xc08a20), nullptr, Color::white()};
  selected.hover = {Color::rgb(0xd8a030), nullptr, Color::white()};
  selected.active = {Color::rgb(0xa07018), nullptr, Color::white()};
  skin.addStyle(selected);
  return skin;
}

}  // namespace host
