/*
 * Checks the menu helpers that scale rectangles to the screen, label and run a slider, and draw
 * two-part bars. The drawing helpers run inside onGUI, so a test puts its calls into the script's
 * draw function, runs a frame and inspects the texts or rectangles recorded for it. Plain
 * calculations such as screenRect and percentLabel are called directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "GUIHelper.h"
#include "HostTestSupport.h"

namespace {

using host::DrawRecord;
using host::Rect;

class GuiScript : public host::ComponentOf<GuiScript> {
 public:
  static constexpr std::string_view kKind = "GuiScript";
  std::function<void()> draw;
  void onGUI() override {
    if (draw) draw();
  }
};

struct GUIHelperTest : ::testing::Test {
  host::testing::HeadlessHost h{1280, 720};
  GuiScript* script = nullptr;
  std::shared_ptr<host::Texture> empty = host::Texture::solid("empty", host::Color::black());
  std::shared_ptr<host::Texture> full = host::Texture::solid("full", host::Color::rgb(0x00ff00));
  void SetUp() override { script = &h.host->scene().createObject("menu").addComponent<GuiScript>(); }

  // Returns a copy of the rectangles, so a later frame cannot change it. The function stays
  // installed and runs again on later frames until it is replaced, so what it captures by
  // reference must live that long.
  std::vector<DrawRecord::GuiRect> texturesDrawnBy(std::function<void()> draw) {
    script->draw = std::move(draw);
    return h.frame().rects;
  }
};

void expectRect(const Rect& actual, const Rect& expected, const char* what = "") {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

TEST_F(GUIHelperTest, ScreenRectScalesFractionsToTheScreen) {
  expectRect(GUIHelper::screenRect(0.1f, 0.23f, 0.8f, 0.48f), {128, 165.6f, 1024, 345.6f});
  expectRect(GUIHelper::screenRect(Rect{0.1f, 0.23f, 0.8f, 0.48f}), {128, 165.6f, 1024, 345.6f});
  expectRect(GUIHelper::screenRect(0, 0, 1, 1), {0, 0, 1280, 720});
  // No frame runs in between, so screenRect has to read the size at the call: 0.5 * 480 = 240 and
  // 0.1 * 800 = 80.
  h.platform.setScreenSize(480, 800);
  expectRect(GUIHelper::screenRect(0.5f, 0.5f, 0.25f, 0.1f), {240, 400, 120, 80});
}

TEST_F(GUIHelperTest, TheSliderLabelShowsTheValueTruncated) {
  struct Case {
    float value;
    const char* label;
  };
  // Truncation is towards zero, so -3.7 gives -3, not -4. NaN and 1e20 have no int value and a
  // plain cast would be undefined; the label shows 0 for the first and the largest int for the
  // second.
  for (const Case& c :
       {Case{57.9f, "Volume: 57 %"}, Case{100, "Volume: 100 %"}, Case{0.99f, "Volume: 0 %"},
        Case{-3.7f, "Volume: -3 %"}, Case{std::nanf(""), "Volume: 0 %"}, Case{1e20f, "Volume: 2147483647 %"}}) {
    EXPECT_EQ(GUIHelper::percentLabel("Volume: ", c.value), c.label) << c.value;
  }
}

TEST_F(GUIHelperTest, SliderHelperDrawsTheLabelAboveTheSliderAndKeepsTheValue) {
  float volume = 57.9f;
  float returned = 0;
  script->draw = [&] { returned = GUIHelper::sliderHelper(0.575f, 0.2f, 0.25f, 0.1f, "Volume: ", volume, 0, 100); };
  const DrawRecord& record = h.frame();
  const auto* label = record.findText("Volume: 57 %");
  ASSERT_NE(label, nullptr);
  EXPECT_NEAR(label->rect.y, 720 * 0.15f, 1e-3);  // 0.05 of the screen above the slider
  EXPECT_NEAR(label->rect.x, 1280 * 0.575f, 1e-3);
  EXPECT_FLOAT_EQ(volume, 57.9f);
  EXPECT_FLOAT_EQ(returned, 57.9f);
}

TEST_F(GUIHelperTest, MovingTheSliderStoresTheNewValue) {
  float volume = 100;
  float returned = 0;
  script->draw = [&] { returned = GUIHelper::sliderHelper(0.5f, 0.5f, 0.25f, 0.1f, "Volume: ", volume, 0, 100); };
  h.frames(1);
  // The slider spans x 640..960; its 43.2-px thumb's centre runs 661.6..938.4.
  h.platform.tap({661.6f + 0.4f * (938.4f - 661.6f), 396});
  // The tap is 0.4 of the way along the thumb's travel, x = 661.6 + 110.72 = 772.32, and so stands
  // for 40 on the 0..100 range. Its y, 396, is the middle of 360..432.
  h.frames(1);
  EXPECT_NEAR(volume, 40, 0.01);
  EXPECT_FLOAT_EQ(returned, volume);
  // The label truncates, so 39.995 would pass the tolerance above but read 39 % here.
  EXPECT_NE(h.frame().findText("Volume: 40 %"), nullptr);
}

TEST_F(GUIHelperTest, TheHorizontalBarDrawsTheUnfilledThenTheFilledPart) {
  const Rect bar{100, 50, 200, 20};
  // A quarter of 200 is 50: the filled part takes x 100..150 and the unfilled part the remaining
  // 150, without overlap.
  auto drawn = texturesDrawnBy([&] { GUIHelper::drawHealthBar(bar, 0.25f, empty.get(), full.get()); });
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].texture, "empty");
  expectRect(drawn[0].rect, {150, 50, 150, 20});
  EXPECT_EQ(drawn[1].texture, "full");
  expectRect(drawn[1].rect, {100, 50, 50, 20});

  drawn = texturesDrawnBy([&] { GUIHelper::drawHealthBar(bar, 0, empty.get(), full.get()); });
  ASSERT_EQ(drawn.size(), 1u);  // only the unfilled texture, over the whole bar
  EXPECT_EQ(drawn[0].texture, "empty");
  expectRect(drawn[0].rect, bar);
}

TEST_F(GUIHelperTest, TheVerticalBarFillsFromTheBottom) {
  const Rect bar{10, 100, 20, 200};
  // This name differs from drawHealthBar just in the case of one letter, and the fraction comes
  // last. With y growing downwards, the filled quarter is the lowest 50 pixels, from 100 + 150 =
  // 250.
  auto drawn = texturesDrawnBy([&] { GUIHelper::drawHealthbar(bar, empty.get(), full.get(), 0.25f); });
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].texture, "empty");
  expectRect(drawn[0].rect, {10, 100, 20, 150});
  EXPECT_EQ(drawn[1].texture, "full");
  expectRect(drawn[1].rect, {10, 250, 20, 50});

  // A part with no height is left out, so a full or an empty bar draws one texture.
  drawn = texturesDrawnBy([&] { GUIHelper::drawHealthbar(bar, empty.get(), full.get(), 1); });
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].texture, "full");
  drawn = texturesDrawnBy([&] { GUIHelper::drawHealthbar(bar, empty.get(), full.get(), 0); });
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].texture, "empty");
}

TEST_F(GUIHelperTest, BarsWithAnUnsetTextureDrawNothing) {
  const Rect bar{0, 0, 100, 10};
  struct Case {
    const char* what;
    const host::Texture* t0;
    const host::Texture* t1;
  };
  // At one half both parts would show, so a single missing texture has to suppress the other part
  // too.
  for (const Case& c : {Case{"no unfilled", nullptr, full.get()}, Case{"no filled", empty.get(), nullptr},
                        Case{"neither", nullptr, nullptr}}) {
    EXPECT_TRUE(texturesDrawnBy([&] { GUIHelper::drawHealthBar(bar, 0.5f, c.t0, c.t1); }).empty()) << c.what;
    EXPECT_TRUE(texturesDrawnBy([&] { GUIHelper::drawHealthbar(bar, c.t0, c.t1, 0.5f); }).empty()) << c.what;
  }
}

}  // namespace
