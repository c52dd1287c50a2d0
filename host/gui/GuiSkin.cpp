/*
 * Looks styles up by name and builds the standard skin from the current palette and a screen
 * height. Text size is settled first, because padding follows from it, and then the built-in
 * styles are filled in. Named extras live in a map that is searched before the built-in styles.
 */
#include "host/gui/GuiSkin.h"

#include <algorithm>
#include <cmath>

#include "host/gui/Design.h"

namespace host {

const GuiStyle& GuiSkin::style(std::string_view styleName) const {
  // A custom style wins over a built-in one of the same name, though code that reads a field such
  // as `button` directly does not see it.
  if (auto it = custom_.find(styleName); it != custom_.end()) return it->second;
  for (const GuiStyle* s : {&box, &label, &button, &textArea, &horizontalSlider, &horizontalSliderThumb}) {
    if (s->name == styleName) return *s;
  }
  return label;
}

GuiStyle& GuiSkin::addStyle(GuiStyle style) {
  // The key is copied out first, since the style it comes from is moved in the same call. The
  // returned reference stays valid as more styles are added, as std::map does not move its
  // elements.
  std::string key = style.name;
  return custom_.insert_or_assign(std::move(key), std::move(style)).first->second;
}

bool GuiSkin::hasStyle(std::string_view styleName) const {
  if (custom_.count(styleName) > 0) return true;
  for (const GuiStyle* s : {&box, &label, &button, &textArea, &horizontalSlider, &horizontalSliderThumb}) {
    if (s->name == styleName) return true;
  }
  return false;
}

GuiSkin GuiSkin::standard(FontLibrary& fonts, float screenHeight, float smallest) {
  GuiSkin skin;
  skin.name = "standard";
  // About 30 lines of text fit the screen's height, whatever its pixel count.
  float size = std::max(std::ceil(smallest), std::round(screenHeight / 30));
  skin.font = fonts.font(design::type::kFamily, size);
  const design::Palette& p = design::Current();
  // A height of 720 gives size 24 and padding 6.
  float pad = std::max(2.0f, std::round(size / 4));

  skin.box.name = "box";
  // The braces hold background, texture and text colour, in that order.
  skin.box.normal = {p.surface, nullptr, p.text};
  skin.box.hover = skin.box.active = skin.box.normal;
  skin.box.alignment = TextAnchor::UpperCenter;
  skin.box.padding = pad;
  skin.box.elevation = design::shape::kPanelElevation;

  skin.label.name = "label";
  skin.label.normal = {Color::clear(), nullptr, p.text};
  skin.label.hover = skin.label.active = skin.label.normal;
  skin.label.wordWrap = true;
  skin.label.padding = 0;

  skin.button.name = "button";
  skin.button.normal = {p.control, nullptr, p.text};
  skin.button.hover = {p.controlHover, nullptr, p.text};
  skin.button.active = {p.controlPressed, nullptr, p.text};
  skin.button.alignment = TextAnchor::MiddleCenter;
  skin.button.padding = pad;
  skin.button.elevation = design::shape::kButtonElevation;

  skin.textArea.name = "textarea";
  skin.textArea.normal = {p.surface, nullptr, p.text};
  skin.textArea.hover = skin.textArea.active = skin.textArea.normal;
  skin.textArea.wordWrap = true;
  skin.textArea.padding = pad;

  skin.horizontalSlider.name = "horizontalslider";
  skin.horizontalSlider.normal = {p.control, nullptr, p.text};
  // Gui::horizontalSlider takes just the normal background from the bar; its feedback to the
  // pointer comes from the thumb's states.
  skin.horizontalSlider.hover = skin.horizontalSlider.active = skin.horizontalSlider.normal;

  skin.horizontalSliderThumb.name = "horizontalsliderthumb";
  skin.horizontalSliderThumb.normal = {p.accent, nullptr, p.onAccent};
  skin.horizontalSliderThumb.hover = {p.accent, nullptr, p.onAccent};
  skin.horizontalSliderThumb.active = {p.accentPressed, nullptr, p.onAccent};

  // Copied once the button style is complete, so it shares the button's alignment, padding and
  // elevation and differs in name and colours.
  GuiStyle selected = skin.button;
  selected.name = "Selected";
  selected.normal = {p.accent, nullptr, p.onAccent};
  selected.hover = {p.accent, nullptr, p.onAccent};
  selected.active = {p.accentPressed, nullptr, p.onAccent};
  skin.addStyle(selected);
  return skin;
}

}  // namespace host
