#include <gtest/gtest.h>

#include <algorithm>

#include "HostTestSupport.h"
#include "host/gui/Design.h"
#include "host/gui/Gui.h"
#include "host/widgets/ButtonWidget.h"
#include "host/widgets/ImageWidget.h"
#include "host/widgets/TextWidget.h"

namespace host {
namespace {

using testing::HeadlessHost;

TEST(DesignTest, ContrastRatioMatchesTheKnownExtremesAndIsSymmetric) {
  EXPECT_NEAR(design::ContrastRatio(Color::white(), Color::black()), 21.0f, 0.01f);
  EXPECT_NEAR(design::ContrastRatio(Color::rgb(0x777777), Color::rgb(0x777777)), 1.0f, 1e-6f);
  // #767676 on white is the well-known 4.54:1 grey.
  EXPECT_NEAR(design::ContrastRatio(Color::rgb(0x767676), Color::white()), 4.54f, 0.01f);
  EXPECT_FLOAT_EQ(design::ContrastRatio(Color::rgb(0x1b2129), Color::rgb(0xe3e1db)),
                  design::ContrastRatio(Color::rgb(0xe3e1db), Color::rgb(0x1b2129)));
}

// The scene's light draws the 3D table up to a tenth brighter than its colour.
Color Lit(Color c) { return {std::min(1.0f, 1.1f * c.r), std::min(1.0f, 1.1f * c.g), std::min(1.0f, 1.1f * c.b), c.a}; }

TEST(DesignTest, EveryTextColourKeeps4Point5To1OnWhatItIsDrawnOn) {
  for (const design::Palette* p : {&design::Dark(), &design::Light()}) {
    struct Pair {
      const char* what;
      Color text, under;
    };
    const Pair pairs[] = {
        {"text on background", p->text, p->background},
        {"text on surface", p->text, p->surface},
        {"text on control", p->text, p->control},
        {"text on hovered control", p->text, p->controlHover},
        {"text on pressed control", p->text, p->controlPressed},
        {"text on chosen row", p->text, p->controlChosen},
        {"text on danger button", p->text, p->dangerControl},
        {"text on the loading scrim", p->text, p->scrim},
        {"text on the table", p->text, p->tableTop},
        {"text on the lit table", p->text, Lit(p->tableTop)},
        {"muted on the table", p->textMuted, p->tableTop},
        {"muted on the lit table", p->textMuted, Lit(p->tableTop)},
        {"text on the latest move's mark", p->text, p->moveMark},
        {"muted on background", p->textMuted, p->background},
        {"muted on surface", p->textMuted, p->surface},
        {"muted on control", p->textMuted, p->control},
        {"danger on background", p->danger, p->background},
        {"danger on surface", p->danger, p->surface},
        {"on-accent on accent", p->onAccent, p->accent},
        {"on-accent on pressed accent", p->onAccent, p->accentPressed},
    };
    for (const Pair& pair : pairs) {
      EXPECT_GE(design::ContrastRatio(pair.text, pair.under), 4.5f) << (p->dark ? "dark: " : "light: ") << pair.what;
    }
  }
}

TEST(DesignTest, StoredThemeNamesAreReadInAnyCaseAndStepRound) {
  EXPECT_EQ(design::ThemeFromName("light"), design::ThemeChoice::Light);
  EXPECT_EQ(design::ThemeFromName("DARK"), design::ThemeChoice::Dark);
  EXPECT_EQ(design::ThemeFromName("System"), design::ThemeChoice::System);
  for (std::string_view bad : {"", "Lightish", "Dar", "sepia"})
    EXPECT_EQ(design::ThemeFromName(bad), std::nullopt) << bad;
  design::ThemeChoice choice = design::ThemeChoice::System;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(design::ThemeFromName(design::ThemeName(choice)), choice);
    choice = design::NextTheme(choice);
  }
  EXPECT_EQ(choice, design::ThemeChoice::System);
}

TEST(DesignTest, SystemFollowsThePreferenceAndAChoiceOverridesIt) {
  EXPECT_EQ(&design::Resolve(design::ThemeChoice::System, true), &design::Dark());
  EXPECT_EQ(&design::Resolve(design::ThemeChoice::System, false), &design::Light());
  EXPECT_EQ(&design::Resolve(design::ThemeChoice::Dark, false), &design::Dark());
  EXPECT_EQ(&design::Resolve(design::ThemeChoice::Light, true), &design::Light());
}

// A scene made after the theme changed is drawn in it: widgets, the standard skin and the focus ring.
TEST(DesignTest, AScreenIsMadeAndDrawnInTheStoredThemeOrTheSystemsPreference) {
  HeadlessHost h;
  struct Case {
    const char* stored;  // nullptr: nothing stored
    bool systemDark;
    const design::Palette* expected;
  };
  const Case cases[] = {
      {nullptr, false, &design::Light()}, {nullptr, true, &design::Dark()},   {"Dark", false, &design::Dark()},
      {"light", true, &design::Light()},  {"Sepia", false, &design::Light()},  // unreadable: the system's
  };
  for (const Case& c : cases) {
    h.platform.setPrefersDark(c.systemDark);
    if (c.stored != nullptr) {
      h.host->settings().setString(design::kThemeKey, c.stored);
    } else {
      h.host->settings().deleteKey(design::kThemeKey);
    }
    h.loadScene("Themed", [](Scene& scene) {
      GameObject& text = scene.createObject("Words");
      text.addComponent<TextWidget>().text = "Words";
      text.getComponent<TextWidget>()->screenFraction = {0, 0, 0.5f, 0.1f};
      auto& button = scene.createObject("Press").addComponent<ButtonWidget>();
      button.screenFraction = {0, 0.5f, 0.5f, 0.1f};
    });
    const DrawRecord& record = h.frame();
    ASSERT_NE(record.findText("Words"), nullptr);
    EXPECT_EQ(record.findText("Words")->color, c.expected->text) << (c.stored ? c.stored : "none");
    EXPECT_EQ(h.host->gui().standardSkin().button.normal.background, c.expected->control);
    EXPECT_EQ(h.host->gui().standardSkin().label.normal.textColor, c.expected->text);
  }
  h.platform.setPrefersDark(true);
  h.host->settings().deleteKey(design::kThemeKey);
  h.host->applyTheme();
}

// An icon and its words are centred together inside the button; the screen
// reader hears the words; words too wide for one line beside the icon go on
// two (broken between words only); a button too narrow for both shows the
// words alone.
TEST(DesignTest, AButtonsIconStandsBeforeItsWordsAndIsNotSpoken) {
  HeadlessHost h;
  struct Case {
    float width;  // of the button, in screen fractions
    const char* words;
    bool iconShown;
  };
  for (const Case& c : {Case{0.4f, "Undo", true}, Case{0.05f, "Undo", false}, Case{0.14f, "Play the Other Side", true},
                        Case{0.06f, "Play the Other Side", false}}) {
    h.loadScene("Icons", [&](Scene& scene) {
      GameObject& object = scene.createObject("UndoButton");
      auto& button = object.addComponent<ButtonWidget>();
      button.screenFraction = {0.1f, 0.1f, c.width, 0.1f};
      GameObject& label = scene.createObject("UndoButtonText", &object);
      auto& text = label.addComponent<TextWidget>();
      text.screenFraction = button.screenFraction;
      text.text = c.words;
      text.icon = "\u21B6";
    });
    const DrawRecord& record = h.frame();
    const auto* words = record.findText(c.words);
    const auto* icon = record.findText("\u21B6");
    ASSERT_NE(words, nullptr);
    ASSERT_EQ(icon != nullptr, c.iconShown) << c.width << " " << c.words;
    const Rect button = h.host->scene().find("UndoButton")->getComponent<ButtonWidget>()->pixelRect();
    if (c.iconShown) {
      EXPECT_LT(icon->rect.right(), words->rect.x);  // a gap between them
      EXPECT_GE(icon->rect.x, button.x);
      EXPECT_LE(words->rect.right(), button.right() + 1);
      // Centred as a group: as much room on the left of the icon as on the right of the words.
      EXPECT_NEAR(icon->rect.x - button.x, button.right() - words->rect.right(), 2.0f);
    }
    bool spoken = false;
    for (const auto& item : h.host->gui().accessible().controls()) {
      EXPECT_EQ(item.name.find("\u21B6"), std::string::npos) << item.name;
      spoken = spoken || item.name == c.words;
    }
    EXPECT_TRUE(spoken);
  }
}

// A panel and what lies on it come in over about a fifth of a second, then the
// screen draws nothing more until something changes; shown again, it fades again.
TEST(DesignTest, AFadingPanelComesInOnceAndThenLeavesTheFramesAlone) {
  HeadlessHost h;
  h.loadScene("Fade", [](Scene& scene) {
    GameObject& object = scene.createObject("Panel");
    auto& panel = object.addComponent<ImageWidget>();
    panel.fadesIn = true;
    panel.color = Color::rgb(0x203040);
    panel.screenFraction = {0.1f, 0.1f, 0.5f, 0.5f};
    GameObject& label = scene.createObject("Words", &object);
    auto& text = label.addComponent<TextWidget>();
    text.text = "Words";
    text.screenFraction = panel.screenFraction;
  });
  for (int shown = 0; shown < 2; ++shown) {
    float first = h.frame().findText("Words")->color.a;
    EXPECT_LT(first, 0.5f) << "shown " << shown;
    float last = first;
    for (int i = 0; i < 20; ++i) {  // 1/3 s at the headless 60 frames a second
      float now = h.frame().findText("Words")->color.a;
      EXPECT_GE(now, last);
      last = now;
    }
    EXPECT_FLOAT_EQ(last, design::Current().text.a);
    const int drawn = h.platform.framesRendered();
    h.frames(30);
    EXPECT_EQ(h.platform.framesRendered(), drawn) << "an idle screen draws no frame";
    h.host->scene().find("Panel")->setActive(false);
    h.frames(2);
    h.host->scene().find("Panel")->setActive(true);
  }
}

// Panels, cards and buttons have the design's corners, scaled with the screen
// so they look the same at every size, and stand on a soft shadow just below
// them; a held button sinks (no shadow, in the frame of the press); a board's
// square and a full-screen background stay plain rectangles.
TEST(DesignTest, PanelsAndButtonsAreRoundedAndRaisedAtEveryScale) {
  struct Case {
    int width, height;
  };
  for (Case c : {Case{1280, 720}, Case{780, 1688}, Case{1688, 780}, Case{2560, 1440}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    HeadlessHost h(c.width, c.height);
    h.loadScene("Shapes", [](Scene& scene) {
      auto& card = scene.createObject("Card").addComponent<ImageWidget>();
      card.card = true;
      card.color = design::Current().surface;
      card.screenFraction = {0.1f, 0.1f, 0.5f, 0.3f};
      auto& background = scene.createObject("Background").addComponent<ImageWidget>();
      background.color = design::Current().background;
      background.screenFraction = {0, 0, 1, 1};
      auto& button = scene.createObject("Press").addComponent<ButtonWidget>();
      button.screenFraction = {0.1f, 0.6f, 0.3f, 0.1f};
      auto& square = scene.createObject("Square").addComponent<ButtonWidget>();
      square.rounded = false;
      square.screenFraction = {0.6f, 0.6f, 0.1f, 0.1f};
    });
    const float radius = design::shape::kCornerRadius * static_cast<float>(std::min(c.width, c.height)) / 720;
    const DrawRecord& record = h.frame();
    std::vector<const DrawRecord::GuiRect*> images, buttons, shadows;
    for (const auto& r : record.rects) {
      if (r.style == "Image") images.push_back(&r);
      if (r.style == "Button") buttons.push_back(&r);
      if (r.style == "shadow") shadows.push_back(&r);
    }
    ASSERT_EQ(images.size(), 2u);
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_EQ(shadows.size(), 2u);  // the card's and the rounded button's
    EXPECT_NEAR(images[0]->shape.radius, radius, 0.01f);
    EXPECT_TRUE(images[1]->shape.plain()) << "the full-screen background";
    EXPECT_NEAR(buttons[0]->shape.radius, radius, 0.01f);
    EXPECT_TRUE(buttons[1]->shape.plain()) << "a board's square";
    for (std::size_t i = 0; i < 2; ++i) {
      const DrawRecord::GuiRect& raised = i == 0 ? *images[0] : *buttons[0];
      const DrawRecord::GuiRect& shadow = *shadows[i];
      EXPECT_LT(&shadow, &raised) << "drawn first, under it";
      EXPECT_GT(shadow.shape.blur, 0);
      EXPECT_GT(shadow.rect.y, raised.rect.y) << "it falls below";
      EXPECT_EQ(shadow.rect.width, raised.rect.width);
      EXPECT_LT(shadow.color.a, 1);
    }
    EXPECT_GT(shadows[0]->shape.blur, shadows[1]->shape.blur) << "a card stands higher than a button";

    Rect press = h.host->scene().find("Press")->getComponent<ButtonWidget>()->pixelRect();
    h.platform.pressPointer({press.x + press.width / 2, press.y + press.height / 2}, true);
    const DrawRecord& held = h.frame();
    EXPECT_EQ(held.countRects("shadow"), 1u) << "the held button sank";
    EXPECT_EQ(held.findRect("Button")->color, design::Current().controlPressed);
  }
}

// A corner can be no rounder than half the rectangle's shorter side, and a
// ring (the keyboard's frame) follows the corners of the button it frames.
TEST(DesignTest, CornersAreHeldToHalfTheShorterSideAndTheFocusRingFollowsThem) {
  GuiDrawList list;
  struct Case {
    Rect rect;
    float asked, drawn;
  };
  for (Case c : {Case{{0, 0, 100, 40}, 10, 10}, Case{{0, 0, 100, 12}, 10, 6}, Case{{0, 0, 8, 50}, 10, 4},
                 Case{{0, 0, 100, 40}, -3, 0}}) {
    list.clear();
    list.addRect(c.rect, Color::white(), "x", {c.asked, 0, 0});
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_FLOAT_EQ(list.commands()[0].shape.radius, c.drawn) << c.rect.height << " high, " << c.asked << " asked";
  }

  HeadlessHost h;
  h.loadScene("Ring", [](Scene& scene) {
    auto& button = scene.createObject("Press").addComponent<ButtonWidget>();
    button.screenFraction = {0.1f, 0.1f, 0.3f, 0.1f};
  });
  h.frames(1);
  h.platform.pressKey(Key::Tab);
  h.platform.releaseKey(Key::Tab);
  const DrawRecord& record = h.frame();
  const DrawRecord::GuiRect* ring = record.findRect("focus");
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(record.countRects("focus"), 1u);
  EXPECT_EQ(ring->rect, h.host->scene().find("Press")->getComponent<ButtonWidget>()->pixelRect());
  EXPECT_EQ(ring->shape.radius, record.findRect("Button")->shape.radius);
  EXPECT_GE(ring->shape.stroke, 3);
}

}  // namespace
}  // namespace host
