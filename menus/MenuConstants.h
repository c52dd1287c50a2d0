#pragma once

// The margin, in screen fractions, that the menu screens add to their position.
struct MenuConstants {
  static constexpr float OFFSET_X = 0.05f;
  static constexpr float OFFSET_Y = 0.1f;
};
