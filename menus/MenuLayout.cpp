/*
 * Computes the panels and rows of the menu screens as fractions of the screen. For picks the row
 * sizes by orientation, the panel functions derive their heights from them, and row places buttons
 * inside a panel with the same sizes. A panel and its rows must therefore come from the same
 * layout.
 */
#include "MenuLayout.h"

#include "host/Host.h"

namespace {
constexpr float kMainRows = 5;      // the hub's buttons
constexpr float kRowInset = 0.06f;  // of a panel's width, on each side of its rows
}  // namespace

MenuLayout MenuLayout::For(float screenWidth, float screenHeight) {
  MenuLayout l;
  // A square screen counts as landscape.
  l.upright = screenHeight > screenWidth;
  if (l.upright) {
    // 50 pixels a row on a 844-pixel phone: finger-sized without filling half the screen.
    l.rowHeight = 0.06f;
    l.rowPitch = 0.07f;
    l.titleHeight = 0.06f;
    l.padding = 0.02f;
  } else {
    l.rowHeight = 0.095f;
    l.rowPitch = 0.105f;
    l.titleHeight = 0.1f;
    l.padding = 0.025f;
  }
  return l;
}

MenuLayout MenuLayout::Current() {
  host::Host& h = host::Host::current();
  return For(static_cast<float>(h.screenWidth()), static_cast<float>(h.screenHeight()));
}

host::Rect MenuLayout::mainPanel(float slideX) const {
  // Upright this is 0.06 + 5 * 0.07 + 0.02 = 0.43; in landscape it is 0.1 + 5 * 0.105 + 0.025 =
  // 0.65.
  float height = titleHeight + kMainRows * rowPitch + padding;
  return upright ? host::Rect{slideX + 0.05f, 0.03f, 0.9f, height} : host::Rect{slideX + 0.05f, 0.1f, 0.45f, height};
}

host::Rect MenuLayout::besidePanel(float slideX, float rows) const {
  float height = titleHeight + rows * rowPitch + padding;
  if (!upright) return {slideX + 0.575f, 0.1f, 0.4f, height};
  const host::Rect main = mainPanel(slideX);
  return {main.x, main.bottom() + 0.02f, main.width, height};
}

host::Rect MenuLayout::row(const host::Rect& panel, float first, float count, int part, int parts) const {
  const float inset = panel.width * kRowInset, gap = panel.width * 0.04f;
  const float whole = panel.width - 2 * inset;
  // The gaps are taken off before dividing: a panel 0.9 wide leaves 0.792 between its insets, so
  // two parts with a gap of 0.036 get 0.378 each.
  const float width = parts > 1 ? (whole - gap * static_cast<float>(parts - 1)) / static_cast<float>(parts) : whole;
  return {panel.x + inset + (width + gap) * static_cast<float>(part), panel.y + titleHeight + first * rowPitch, width,
          rowHeight + (count - 1) * rowPitch};
}
