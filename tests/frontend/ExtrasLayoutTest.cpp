// The Extras screens on a phone upright and on its side as on a desktop: the
// whole width used, every text inside the screen and its own rectangle, no
// two buttons on top of each other.
#include <sstream>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "host/gui/TextLayout.h"

namespace {

using chess_testing::GameHarness;

struct Size {
  int width, height;
};
const Size kSizes[] = {{390, 844}, {844, 390}, {1280, 720}, {720, 1280}, {360, 640}};

// Each screen by the buttons tapped from the hub to reach it.
const std::vector<std::vector<std::string>> kPaths = {
    {},           {"Options"}, {"Options", "Graphics"}, {"Options", "Audio"}, {"Options", "Input"}, {"Credits"},
    {"Upgrades"}, {"Pause"}};

bool Overlap(const host::Rect& a, const host::Rect& b) {
  const float slack = 0.5f;
  return a.x + slack < b.right() && b.x + slack < a.right() && a.y + slack < b.bottom() && b.y + slack < a.bottom();
}

std::string Where(const host::Rect& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return out.str();
}

TEST(ExtrasLayout, EveryScreenUsesTheWidthAndKeepsItsTextsInsideOnPhonesAndDesktops) {
  for (Size size : kSizes) {
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    for (const auto& path : kPaths) {
      std::ostringstream name;
      name << size.width << "x" << size.height;
      for (const std::string& tap : path) name << " > " << tap;
      SCOPED_TRACE(name.str());
      GameHarness t(size.width, size.height);
      t.open("MainMenu");
      t.tapButton("ExtrasButton");
      t.frames(40);
      ASSERT_EQ(t.sceneName(), "Extras");
      for (const std::string& tap : path) ASSERT_TRUE(t.tapText(tap)) << tap;
      t.frames(70);  // past a credit line's change, so that one is drawn
      const host::DrawRecord& frame = t.last();
      float widest = 0;
      std::vector<host::Rect> buttons;
      for (const auto& text : frame.texts) {
        SCOPED_TRACE(std::string(text.text).append(" at ").append(Where(text.rect)));
        const host::Rect& r = text.rect;
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.right() <= w + 0.5f && r.bottom() <= h + 0.5f) << "off screen";
        ASSERT_TRUE(text.font.isSet());
        const host::TextLayout ink = host::layoutText(text.font, text.text, text.wordWrap ? r.width : 0);
        EXPECT_LE(ink.width, r.width + 0.5f) << "wider than its rectangle";
        EXPECT_LE(ink.height, r.height + 0.5f) << "taller than its rectangle";
        if (text.style == "box") widest = std::max(widest, r.width);
        if (text.style == "button" || text.style == "Selected") buttons.push_back(r);
      }
      if (!path.empty() && path.front() == "Pause") continue;  // buttons alone, in the middle
      EXPECT_GE(widest, (h > w ? 0.85f : 0.4f) * w) << "the panels use the width";
      for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
          EXPECT_FALSE(Overlap(buttons[i], buttons[j])) << Where(buttons[i]) << " and " << Where(buttons[j]);
    }
  }
}

}  // namespace
