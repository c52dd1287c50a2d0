// The keyboard's frame shows on every button: in the accent on a plain one,
// and in the colour of text on the accent on a button drawn in the accent
// (the main menu's first), where an accent frame would vanish.
#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "host/gui/Design.h"
#include "host/widgets/ButtonWidget.h"

namespace host {
namespace {

using testing::HeadlessHost;

TEST(FocusRing, TheKeyboardsFrameStandsOutFromTheButtonItIsOn) {
  const design::Palette& palette = design::Current();
  struct Case {
    const char* what;
    Color button;
    Color frame;
  };
  const Case cases[] = {{"a plain button", palette.control, palette.accent},
                        {"an accent button", palette.accent, palette.onAccent}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessHost h;
    h.loadScene("Ring", [&](Scene& scene) {
      auto& button = scene.createObject("Press").addComponent<ButtonWidget>();
      button.screenFraction = {0.1f, 0.1f, 0.3f, 0.1f};
      button.color = c.button;
    });
    h.frames(1);
    h.platform.pressKey(Key::Tab);
    h.platform.releaseKey(Key::Tab);
    const DrawRecord::GuiRect* ring = h.frame().findRect("focus");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->color, c.frame);
    EXPECT_NE(ring->color, c.button);
  }
}

}  // namespace
}  // namespace host
