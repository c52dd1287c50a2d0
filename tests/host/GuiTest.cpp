/*
 * Plays a user against the immediate-mode GUI on a headless host. A test stores a lambda in the
 * fixture's script, queues pointer input or changes the screen, and runs frames; on each GUI pass
 * the host calls the lambda, whose control calls both draw and return what happened. Results come
 * back through locals captured by reference, through the frame's draw record, or through the GUI's
 * own draw list when the font matters. The lambda stays installed from frame to frame until the
 * test replaces it, so input must be queued before the frame that is meant to see it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "HostTestSupport.h"
#include "host/gui/Design.h"

namespace host {
namespace {

using testing::HeadlessHost;

// Runs `draw` on every GUI pass, as a screen's onGUI does.
class GuiScript : public ComponentOf<GuiScript> {
 public:
  static constexpr std::string_view kKind = "GuiScript";
  std::function<void(Gui&)> draw;
  void onGUI() override {
    // Calling an empty std::function throws, so a script whose draw is not yet set is skipped.
    if (draw) draw(host().gui());
  }
};

// GoogleTest builds a fresh fixture for each test, so no pointer state, skin or screen size
// carries over from one test to the next. The script pointer does not own the component.
struct GuiTest : ::testing::Test {
  HeadlessHost h;
  GuiScript* script = nullptr;
  void SetUp() override { script = &h.host->scene().createObject("screen").addComponent<GuiScript>(); }
};

// Covers x 100 to 300 and y 100 to 150; the pointer positions in the tests below are chosen around
// these edges.
const Rect kButton{100, 100, 200, 50};

TEST_F(GuiTest, AButtonFiresOnReleaseInsideAfterAPressInside) {
  struct Case {
    const char* what;
    Vec2 press;
    Vec2 release;
    bool sameFrame;
    bool fires;
  };
  // With sameFrame the press and the release are both queued before any frame runs, so one frame
  // has to handle a whole tap. The right-edge case shows the range is half open: x 300 is 100 +
  // 200 and already outside.
  const Case cases[] = {
      {"tap inside", {150, 120}, {150, 120}, true, true},
      {"press and release inside, frames apart", {110, 110}, {290, 140}, false, true},
      {"released outside", {150, 120}, {150, 300}, false, false},
      {"pressed outside, released inside", {50, 50}, {150, 120}, false, false},
      {"tap outside", {400, 400}, {400, 400}, true, false},
      {"tap on the right edge (outside)", {300, 120}, {300, 120}, true, false},
      {"touch tap inside", {101, 101}, {101, 101}, true, true},
  };
  for (const Case& c : cases) {
    // Both counters start again for each case, but the host is shared, so a case has to end with
    // its pointer released.
    int fired = 0;
    int framesWithPress = 0;
    script->draw = [&](Gui& gui) {
      if (gui.button(kButton, "New Game")) ++fired;
    };
    // The kind of pointer is read from the case's description: rewording it without "touch" turns
    // the case into a mouse tap.
    bool touch = std::string(c.what).find("touch") != std::string::npos;
    h.platform.movePointer(c.press);
    h.platform.pressPointer(c.press, touch);
    if (!c.sameFrame) {
      h.frames(1);
      // Only the press has been seen by now, so a count above 0 means the button fired too early.
      framesWithPress += fired;
      h.platform.movePointer(c.release);
      h.frames(1);
    }
    h.platform.releasePointer(c.release, touch);
    // The second frame would expose a button that fires again after its release, as the count must
    // stay at 1.
    h.frames(2);
    EXPECT_EQ(framesWithPress, 0) << c.what;  // never on the press itself
    EXPECT_EQ(fired, c.fires ? 1 : 0) << c.what;
  }
}

TEST_F(GuiTest, ADisabledGuiDrawsButDoesNotFire) {
  bool fired = false;
  script->draw = [&](Gui& gui) {
    gui.enabled = false;
    fired |= gui.button(kButton, "MAXED OUT");
    gui.enabled = true;
  };
  // Lands inside the button, so only the disabled state can keep it from firing.
  h.platform.tap({150, 120});
  const DrawRecord& record = h.frame();
  EXPECT_FALSE(fired);
  const auto* text = record.findText("MAXED OUT");
  ASSERT_NE(text, nullptr);
  EXPECT_LT(text->color.a, 1);  // drawn faded
}

TEST_F(GuiTest, TheGuiIsEnabledAgainAtEveryPass) {
  bool fired = false;
  // Drawn by the component created first, so the button comes before the other script switches the
  // GUI off in the same pass.
  script->draw = [&](Gui& gui) { fired |= gui.button(kButton, "Go"); };
  h.host->scene().createObject("other").addComponent<GuiScript>().draw = [](Gui& gui) { gui.enabled = false; };
  // Leaves the GUI disabled at the end of a pass. If the flag carried over, the tap in the next
  // frame would not fire.
  h.frames(1);
  h.platform.tap({150, 120});
  h.frames(1);
  EXPECT_TRUE(fired);
}

TEST_F(GuiTest, SliderValuesFollowTheThumb) {
  const Rect bar{100, 300, 400, 40};
  float value = 50;
  // The slider's result is passed back in on the next pass, so the test's variable is what
  // remembers the position.
  script->draw = [&](Gui& gui) { value = gui.horizontalSlider(bar, value, 0, 100); };
  h.frames(1);
  EXPECT_FLOAT_EQ(value, 50);  // untouched

  // The thumb is 24 px wide (0.6 x the height), so its centre travels from x 112 to 488.
  struct Case {
    float x;
    float expected;
  };
  // The value is the pointer's share of the thumb's travel: x 206 gives (206 - 112) / (488 - 112)
  // = 0.25, so 25. At 101 and 499 the tap is still on the bar but past the travel, and the value
  // is held to 0 or 100.
  for (const Case& c : {Case{112, 0}, Case{488, 100}, Case{300, 50}, Case{206, 25}, Case{101, 0}, Case{499, 100}}) {
    h.platform.tap({c.x, 320});
    h.frames(1);
    EXPECT_NEAR(value, c.expected, 0.01) << "tap at " << c.x;
  }

  // A drag that started on the bar follows the pointer beyond its ends.
  h.platform.pressPointer({300, 320});
  // The bar has to see the press before the pointer moves off it; that is what makes the later
  // moves a drag.
  h.frames(1);
  h.platform.movePointer({900, 320});
  h.frames(1);
  EXPECT_FLOAT_EQ(value, 100);
  h.platform.movePointer({-50, 320});
  h.frames(1);
  EXPECT_FLOAT_EQ(value, 0);
  h.platform.releasePointer({-50, 320});
  // Lets the release be handled, so the next tap starts a press of its own.
  h.frames(1);

  // A press off the bar moves nothing.
  value = 40;
  h.platform.tap({700, 320});
  h.frames(1);
  EXPECT_FLOAT_EQ(value, 40);
}

TEST_F(GuiTest, SliderClampsAValueOutsideItsRange) {
  float value = 250;
  script->draw = [&](Gui& gui) { value = gui.horizontalSlider({0, 0, 100, 20}, value, 0, 100); };
  // No pointer input is needed: drawing alone brings 250 back to 100.
  h.frames(1);
  EXPECT_FLOAT_EQ(value, 100);
}

TEST_F(GuiTest, TheSelectedStyleDrawsTheHighlightedButton) {
  ASSERT_TRUE(h.host->gui().standardSkin().hasStyle("Selected"));
  script->draw = [&](Gui& gui) {
    gui.button({0, 0, 100, 40}, "Graphics", gui.skin().style("Selected"));
    gui.button({0, 50, 100, 40}, "Audio");
  };
  const DrawRecord& record = h.frame();
  ASSERT_NE(record.findText("Graphics"), nullptr);
  EXPECT_EQ(record.findText("Graphics")->style, "Selected");
  EXPECT_EQ(record.findText("Audio")->style, "button");
  EXPECT_EQ(record.countRects("Selected"), 1u);
}

TEST_F(GuiTest, ACustomSkinAndItsFontsApplyUntilTheNextPass) {
  // Handed over by address below, so it has to outlive the frames that draw with it.
  GuiSkin skin = GuiSkin::standard(h.host->fonts(), 720);
  skin.box.font = h.host->fonts().font("DejaVuSans-Bold", 40);
  skin.label.normal.textColor = Color::rgb(0xff0000);
  script->draw = [&](Gui& gui) {
    gui.setSkin(&skin);
    gui.box({0, 0, 400, 300}, "Audio Menu");
    gui.label({10, 40, 300, 30}, "Volume: 100 %");
  };
  const DrawRecord& record = h.frame();
  EXPECT_EQ(record.findText("Volume: 100 %")->color, Color::rgb(0xff0000));
  const auto& commands = h.host->gui().drawList().commands();
  // The box also adds rectangles to the list, so the search asks for its text command.
  auto box = std::find_if(commands.begin(), commands.end(), [](const GuiDrawCommand& c) {
    return c.kind == GuiDrawCommand::Kind::Text && c.styleName == "box";
  });
  ASSERT_NE(box, commands.end());
  EXPECT_EQ(box->font.size, 40);
  EXPECT_EQ(box->font.face->name(), "DejaVuSans-Bold");

  // No setSkin this time, so a skin left over from the last pass would show as red text.
  script->draw = [&](Gui& gui) { gui.label({10, 40, 300, 30}, "plain"); };
  EXPECT_EQ(h.frame().findText("plain")->color, design::Current().text);  // back to the standard skin
}

TEST_F(GuiTest, TheRecordHoldsTextsRectanglesAndTexturesInOrder) {
  auto texture = Texture::solid("bar-full", Color::rgb(0x00ff00));
  std::string pgn = "[Event \"?\"]\n1. e4 e5";
  script->draw = [&](Gui& gui) {
    gui.box({10, 10, 300, 200}, "Option Menu");
    gui.drawTexture({20, 20, 50, 10}, texture.get());
    gui.drawTexture({20, 40, 50, 10}, nullptr);  // nothing
    // Without input the text area returns its text unchanged, and the line break does not split
    // the record's entry.
    EXPECT_EQ(gui.textArea({20, 60, 200, 100}, pgn), pgn);
  };
  const DrawRecord& record = h.frame();
  ASSERT_EQ(record.texts.size(), 2u);
  EXPECT_EQ(record.texts[0].text, "Option Menu");
  EXPECT_EQ(record.texts[1].text, pgn);
  EXPECT_EQ(record.texts[1].style, "textarea");
  ASSERT_EQ(record.rects.size(), 4u);  // the box's shadow, box, texture, text area
  EXPECT_EQ(record.rects[0].style, "shadow");
  EXPECT_EQ(record.rects[1].style, "box");
  EXPECT_EQ(record.rects[2].texture, "bar-full");
  EXPECT_EQ(record.rects[2].rect, (Rect{20, 20, 50, 10}));
}

TEST_F(GuiTest, ALineTooWideForItsControlIsDrawnSmallerDownToHalfSizeButNoSmallerThanReadable) {
  const std::string name = "Chest of Gold", longName = "Chest of Gold, the largest pack";
  script->draw = [&](Gui& gui) {
    gui.button({0, 0, 400, 60}, "Reset");
    gui.button({0, 100, 120, 60}, name);
    gui.button({0, 200, 40, 60}, longName);
    gui.textArea({0, 300, 120, 200}, longName);  // wraps instead
  };
  h.frames(1);
  const Gui& gui = h.host->gui();
  const float standard = gui.skin().font.size;
  // Holds copies, since the draw list is filled anew by the next frame.
  std::vector<GuiDrawCommand> texts;
  for (const GuiDrawCommand& c : gui.drawList().commands())
    if (c.kind == GuiDrawCommand::Kind::Text) texts.push_back(c);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].font.size, standard);  // fits: unchanged
  EXPECT_LT(texts[1].font.size, standard);
  // Half a pixel of tolerance on the measured width.
  EXPECT_LE(textWidth(texts[1].font, name), texts[1].rect.width + 0.5f);
  EXPECT_FLOAT_EQ(texts[2].font.size, std::max(standard / 2, design::type::kReadablePoints));  // no smaller than half
  EXPECT_EQ(texts[3].font.size, gui.skin().fontOf(gui.skin().textArea).size);
  // On a phone two pixels make a point: half the size would be below the readable 14.
  h.platform.setPixelRatio(2);
  h.frames(1);
  texts.clear();
  for (const GuiDrawCommand& c : gui.drawList().commands())
    if (c.kind == GuiDrawCommand::Kind::Text) texts.push_back(c);
  ASSERT_EQ(texts.size(), 4u);
  // The min keeps the readable floor from enlarging text: a line is never drawn bigger than the
  // skin's own font.
  EXPECT_FLOAT_EQ(texts[2].font.size, std::min(gui.skin().font.size, 2 * design::type::kReadablePoints));
}

TEST_F(GuiTest, TheStandardFontGrowsWithTheScreen) {
  float small = 0, large = 0;
  h.platform.setScreenSize(960, 540);
  script->draw = [&](Gui& gui) { small = gui.skin().font.size; };
  h.frames(1);
  h.platform.setScreenSize(2560, 1440);
  script->draw = [&](Gui& gui) { large = gui.skin().font.size; };
  h.frames(1);
  // Both screens are 16:9, so width and height grow by the same factor, about 2.67.
  EXPECT_NEAR(large / small, 2560.0f / 960, 0.15);
  // A small screen keeps the readable size.
  h.platform.setScreenSize(320, 240);
  h.frames(1);
  EXPECT_GE(h.host->gui().skin().font.size, design::type::kReadablePoints);
}

TEST_F(GuiTest, TheStandardFontIsNeverBelowTheReadableSizeInPoints) {
  struct Case {
    int width, height;
    float ratio;
  };
  // A phone held sideways (a thirtieth of its height is 13 points) and upright at 2 pixels a point,
  // one at 3, and a small desktop window.
  for (const Case& c : {Case{1688, 780, 2}, Case{780, 1688, 2}, Case{2532, 1170, 3}, Case{640, 360, 1}}) {
    h.platform.setScreenSize(c.width, c.height);
    h.platform.setPixelRatio(c.ratio);
    float size = 0;
    script->draw = [&](Gui& gui) { size = gui.skin().font.size; };
    h.frames(1);
    // Font sizes are in pixels; dividing by the pixel ratio gives points. At ratio 2 the font
    // needs twice the pixels to pass.
    EXPECT_GE(size / c.ratio, design::type::kReadablePoints) << c.width << " x " << c.height << " at " << c.ratio;
  }
}

TEST_F(GuiTest, OnATallScreenTheStandardFontFollowsTheWidth) {
  auto sizeAt = [&](int width, int height) {
    float size = 0;
    h.platform.setScreenSize(width, height);
    // Each call installs its own lambda before running its frame, so the size written is the
    // current call's.
    script->draw = [&](Gui& gui) { size = gui.skin().font.size; };
    h.frames(1);
    return size;
  };
  float landscape = sizeAt(1280, 720), squarish = sizeAt(480, 720);
  EXPECT_EQ(squarish, landscape);                 // up to 2:3 the height decides
  // The height that counts stops at one and a half times the width: 390 x 1.5 = 585, so the rest
  // of 844 adds nothing.
  EXPECT_EQ(sizeAt(390, 844), sizeAt(390, 585));  // a taller phone is not given larger text
  EXPECT_LT(sizeAt(390, 844), sizeAt(844, 844));
}

TEST_F(GuiTest, ReportsWhetherThePointerWasOverAControl) {
  script->draw = [](Gui& gui) {
    gui.label({0, 0, 500, 500}, "a label is not a control");
    gui.button(kButton, "New Game");
  };
  h.platform.movePointer({150, 120});
  h.frames(2);
  EXPECT_TRUE(h.host->gui().pointerOverControls());
  // Still over the label, which reaches to 500, but off the button; the false below shows that
  // labels do not count.
  h.platform.movePointer({400, 400});
  h.frames(2);
  EXPECT_FALSE(h.host->gui().pointerOverControls());
}

}  // namespace
}  // namespace host
