// The accessible mirror's presses become taps, and a press that names its
// button acts on that button only: a second press on a panel's Close after the
// panel has gone taps nothing, not what is now drawn in its place.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/Input.h"
#include "host/gui/MirrorTaps.h"

namespace host {
namespace {

const Rect kSpot{100, 700, 120, 50};  // Close on the PGN card, then 2D Mode under it
const Vec2 kMiddle{160, 725};

AccessibleScreen Showing(const char* name, bool enabled = true, bool behind = false) {
  AccessibleScreen s;
  s.addButton(kSpot, name, enabled, behind);
  return s;
}

// Runs the frames; the screen shown before each frame's input comes from `shown`
// (the frame's number). Counts the taps that press and release inside the spot.
int TapsOnTheSpot(MirrorTaps& taps, const std::function<AccessibleScreen(int)>& shown, int* presses = nullptr) {
  Input input;
  int onSpot = 0, pressed = 0;
  for (int frame = 0; frame < 12; ++frame) {
    input.beginFrame();
    taps.feed(input, shown(frame));
    pressed += input.pointerPressedThisFrame() ? 1 : 0;
    if (input.pointerReleasedThisFrame() && kSpot.contains(input.pressPosition()) &&
        kSpot.contains(input.releasePosition())) {
      ++onSpot;
    }
  }
  EXPECT_FALSE(input.pointerHeld()) << "every press is released";
  if (presses != nullptr) *presses = pressed;
  return onSpot;
}

TEST(MirrorTaps, ANamedPressActsOnlyWhileItsButtonIsShownThere) {
  struct Case {
    const char* what;
    int pressesQueued;
    std::function<AccessibleScreen(int)> shown;
    int taps;
    int presses;
  } cases[] = {
      {"shown throughout: each press is a tap", 2, [](int) { return Showing("Close"); }, 2, 2},
      // The first tap's release closes the card; the screen shows 2D Mode there from the next frame.
      {"gone after the first tap", 2, [](int f) { return f < 2 ? Showing("Close") : Showing("2D Mode"); }, 1, 1},
      {"gone before any tap", 1, [](int) { return Showing("2D Mode"); }, 0, 0},
      // Pressed while shown, gone before the release: the release is made off the screen.
      {"gone between press and release", 1, [](int f) { return f < 1 ? Showing("Close") : Showing("2D Mode"); }, 0, 1},
      {"shown but disabled", 1, [](int) { return Showing("Close", false); }, 0, 0},
      {"shown behind an open panel", 1, [](int) { return Showing("Close", true, true); }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MirrorTaps taps;
    for (int i = 0; i < c.pressesQueued; ++i) taps.tap(kMiddle, "Close");
    int presses = 0;
    EXPECT_EQ(TapsOnTheSpot(taps, c.shown, &presses), c.taps);
    EXPECT_EQ(presses, c.presses);
  }
}

TEST(MirrorTaps, AnUnnamedTapOfTheBoardIsMadeWhateverTheScreenShows) {
  MirrorTaps taps;
  taps.tap(kMiddle);
  taps.tap(kMiddle);
  EXPECT_EQ(TapsOnTheSpot(taps, [](int) { return AccessibleScreen{}; }), 2);
}

}  // namespace
}  // namespace host
