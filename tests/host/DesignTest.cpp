#include <gtest/gtest.h>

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
// reader hears the words; a button too narrow for both shows the words alone.
TEST(DesignTest, AButtonsIconStandsBeforeItsWordsAndIsNotSpoken) {
  HeadlessHost h;
  struct Case {
    float width;  // of the button, in screen fractions
    bool iconShown;
  };
  for (const Case& c : {Case{0.4f, true}, Case{0.05f, false}}) {
    h.loadScene("Icons", [&](Scene& scene) {
      GameObject& object = scene.createObject("UndoButton");
      auto& button = object.addComponent<ButtonWidget>();
      button.screenFraction = {0.1f, 0.1f, c.width, 0.1f};
      GameObject& label = scene.createObject("UndoButtonText", &object);
      auto& text = label.addComponent<TextWidget>();
      text.screenFraction = button.screenFraction;
      text.text = "Undo";
      text.icon = "\u21B6";
    });
    const DrawRecord& record = h.frame();
    const auto* words = record.findText("Undo");
    const auto* icon = record.findText("\u21B6");
    ASSERT_NE(words, nullptr);
    ASSERT_EQ(icon != nullptr, c.iconShown) << c.width;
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
      spoken = spoken || item.name == "Undo";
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

}  // namespace
}  // namespace host
