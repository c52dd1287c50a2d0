/*
 * Feeds key and pointer events to the headless platform and reads Input after each frame. Events
 * queued before a frame take effect in it; the pressed and released flags hold for that frame, the
 * held flags until a release.
 */
#include <gtest/gtest.h>

#include "HostTestSupport.h"

namespace host {
namespace {

using testing::HeadlessHost;

TEST(Input, KeysArePressedForOneFrameAndHeldUntilReleased) {
  HeadlessHost h;
  // The reference is taken once and read after each frame, since Input is updated in place.
  const Input& input = h.host->input();
  h.platform.pressKey(Key::Escape);
  h.frames(1);
  EXPECT_TRUE(input.keyPressedThisFrame(Key::Escape));
  EXPECT_TRUE(input.keyHeld(Key::Escape));
  EXPECT_FALSE(input.keyPressedThisFrame(Key::Space));
  h.platform.pressKey(Key::Escape);  // the system's key repeat
  h.frames(1);
  EXPECT_FALSE(input.keyPressedThisFrame(Key::Escape));
  EXPECT_TRUE(input.keyHeld(Key::Escape));
  h.platform.releaseKey(Key::Escape);
  h.frames(1);
  EXPECT_FALSE(input.keyHeld(Key::Escape));
}

TEST(Input, MouseAndTouchBothReportAReleaseWhereItHappened) {
  // A new host for each kind of pointer keeps the first run's state out of the second.
  for (bool touch : {false, true}) {
    HeadlessHost h;
    const Input& input = h.host->input();
    h.platform.pressPointer({200, 100}, touch);
    h.frames(1);
    EXPECT_TRUE(input.pointerPressedThisFrame());
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_FALSE(input.pointerReleasedThisFrame());
    h.platform.releasePointer({210, 105}, touch);
    h.frames(1);
    EXPECT_TRUE(input.pointerReleasedThisFrame());
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), (Vec2{210, 105}));  // the last touch point stays
    EXPECT_EQ(input.lastPointerWasTouch(), touch);
    h.frames(1);
    EXPECT_FALSE(input.pointerReleasedThisFrame());
    EXPECT_EQ(input.pointerPosition(), (Vec2{210, 105}));
  }
}

TEST(Input, ATapWithinOneFrameIsBothPressAndRelease) {
  HeadlessHost h;
  h.platform.tap({5, 6});
  h.frames(1);
  // Both flags must be set, or a tap quicker than a frame would be lost.
  EXPECT_TRUE(h.host->input().pointerPressedThisFrame());
  EXPECT_TRUE(h.host->input().pointerReleasedThisFrame());
  EXPECT_EQ(h.host->input().pressPosition(), (Vec2{5, 6}));
}

}  // namespace
}  // namespace host
