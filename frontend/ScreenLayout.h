#pragma once

#include <string_view>
#include <vector>

#include "UiParts.h"
#include "host/Component.h"
#include "host/Rect.h"
#include "host/widgets/Widget.h"

// Wide screens (landscape at 17:10 or wider: phones on their side, most
// windows) have room beside a full-height board for the status line and the
// Menu button, and a fraction of their height is too short for a finger-sized
// button in one column of eight; other screens keep those above the board.
inline constexpr float kWideAspect = 1.7f;
bool IsWideScreen(float width, float height, float aspect = kWideAspect);

// Gives each listed widget the rectangle (fractions of the screen) of the
// screen's arrangement, every frame: a phone turns at any time. Screens
// without a board take the wide rectangles on any landscape screen.
class ScreenLayout : public host::ComponentOf<ScreenLayout> {
 public:
  static constexpr std::string_view kKind = "ScreenLayout";
  struct Place {
    host::Widget* widget;
    host::Rect tall;
    host::Rect wide;
    int row = -1;  // in the column of rows, or -1
  };
  std::vector<Place> places;
  float wideAspect = kWideAspect;

  void add(host::Widget* widget, host::Rect tall, host::Rect wide, int row = -1) {
    places.push_back({widget, tall, wide, row});
  }
  void add(const ui::LabelledButton& button, host::Rect tall, host::Rect wide, int row = -1) {
    add(button.button, tall, wide, row);
    add(button.label, tall, wide, row);
  }
  // The column of rows (a menu's buttons): the rows with a widget showing
  // stack from the first row's place at the rows' closest spacing, so hidden
  // buttons (and rows left out) leave no hole. Rows are numbered from the top.

  void start() override { apply(); }
  void update() override { apply(); }
  void apply();
};
