#pragma once

#include "host/Rect.h"

// Where the Extras screens put their panels and rows, in screen fractions. On a
// screen on its side a screen's own panel is on the left and the one it opens
// is on its right; on a screen held upright the two are stacked, each the whole
// width, with rows sized for a finger rather than for a tenth of a tall screen.
struct MenuLayout {
  bool upright = false;
  float rowHeight = 0;    // a button row
  float rowPitch = 0;     // from one row's top to the next one's
  float titleHeight = 0;  // a panel's title above its first row
  float padding = 0;      // below a panel's last row

  static MenuLayout For(float screenWidth, float screenHeight);
  static MenuLayout Current();  // for the running host's screen

  // A screen's own panel (the hub, the options, the credits), room for the
  // hub's five rows, moved across by the screen's slide.
  host::Rect mainPanel(float slideX) const;
  // The panel that a choice on the main one opens, `rows` rows tall.
  host::Rect besidePanel(float slideX, float rows) const;
  // Row `first` of `panel` (counted from 0 under its title), `count` rows tall;
  // with `parts`, the `part`-th of that many equal pieces side by side.
  host::Rect row(const host::Rect& panel, float first, float count = 1, int part = 0, int parts = 1) const;
};
