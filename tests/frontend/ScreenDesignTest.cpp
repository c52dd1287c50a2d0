// The design on every screen: each action shows an icon before its words, in
// the game's screens (retained buttons) and the Extras' menus (immediate
// buttons) alike; no text on a phone is below the readable size; figures line up.
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "BoardArt.h"
#include "BoardView.h"
#include "GameTestSupport.h"

namespace {

using chess_testing::GameHarness;

void Game(GameHarness& t) {
  t.store().setString("2Player", "True");
  t.open("MainScene");
}

void Finished(GameHarness& t) {
  Game(t);
  for (auto [from, to] : {std::pair{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}}) t.tapMove(from, to);
  t.frames(40);
}

void Extras(GameHarness& t) {
  t.open("MainMenu");
  t.tapButton("ExtrasButton");
  t.frames(40);
}

void Opened(GameHarness& t, const char* scene) {
  t.h.host->loadScene(scene);
  t.frames(1);
  t.waitForScreen();
}

struct Screen {
  const char* what;
  std::function<void(GameHarness&)> reach;  // from a fresh harness
};

const Screen kScreens[] = {
    {"main menu",
     [](GameHarness& t) {
       t.store().setString("FEN", Engine::StartFen);
       t.open("MainMenu");
     }},
    {"new game", [](GameHarness& t) { t.open("Options"); }},
    {"game", Game},
    {"in-game menu",
     [](GameHarness& t) {
       Game(t);
       t.tapButton("MenuButton");
     }},
    {"PGN card",
     [](GameHarness& t) {
       Game(t);
       t.tapButton("MenuButton");
       t.tapButton("PGNButton");
     }},
    {"question",
     [](GameHarness& t) {
       Game(t);
       t.tapButton("MenuButton");
       t.tapButton("ResignButton");
     }},
    {"promotion",
     [](GameHarness& t) {
       Game(t);
       t.game().SceneContent().PromoteImage->setActive(true);
     }},
    {"end card", Finished},
    {"library",
     [](GameHarness& t) {
       Finished(t);
       Opened(t, "Library");
       t.tapButton("GameRow0");  // chosen: Review, Play on and Export show
     }},
    {"review",
     [](GameHarness& t) {
       Finished(t);
       Opened(t, "Library");
       t.tapButton("GameRow0");
       t.tapButton("ReviewButton");
       t.frames(1);
       t.waitForScreen();
     }},
    {"puzzles", [](GameHarness& t) { Opened(t, "Puzzles"); }},
    {"Extras", Extras},
    {"options",
     [](GameHarness& t) {
       Extras(t);
       t.tapText("Options");
       t.tapText("Graphics");
     }},
    {"upgrades",
     [](GameHarness& t) {
       Extras(t);
       t.tapText("Upgrades");
     }},
};

int Letters(const std::string& text) {
  int letters = 0;
  for (char c : text) letters += std::isalpha(static_cast<unsigned char>(c)) ? 1 : 0;
  return letters;
}

TEST(ButtonIcons, EveryButtonWithWordsShowsAnIconBeforeThem) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{390, 844}}) {
    for (const Screen& screen : kScreens) {
      SCOPED_TRACE(std::string(screen.what) + " at " + std::to_string(width) + "x" + std::to_string(height));
      GameHarness t(width, height);
      screen.reach(t);
      t.frames(2);
      const host::DrawRecord& frame = t.last();
      int checked = 0;
      for (const host::AccessibleControl& c : t.h.platform.screen().controls()) {
        if (c.kind != host::AccessibleControl::Kind::Button) continue;
        const host::DrawRecord::GuiText* words = nullptr;
        const host::DrawRecord::GuiText* icon = nullptr;
        for (const host::DrawRecord::GuiText& text : frame.texts) {
          const host::Rect& r = text.rect;  // drawn inside the button: its label and icon
          if (r.x < c.rect.x - 1 || r.right() > c.rect.right() + 1 || r.y < c.rect.y - 1 ||
              r.bottom() > c.rect.bottom() + 1)
            continue;
          if (text.style == "Icon") {
            icon = &text;
          } else if (Letters(text.text) >= 2 && words == nullptr) {
            words = &text;
          }
        }
        // Pictures and figures (the side's pawn, "«", a board square) need no icon; a game's row (an item of
        // the library's list) is its description.
        static const std::regex kDescribed("^Opponent: ");
        if (words == nullptr || std::regex_search(c.name, kDescribed) ||
            c.role.kind == host::AccessibleRole::Kind::ListItem)
          continue;
        ++checked;
        ASSERT_NE(icon, nullptr) << "\"" << c.name << "\" shows its words only";
        EXPECT_LT(icon->rect.x, words->rect.x) << c.name;
      }
      EXPECT_GT(checked, 0);
    }
  }
}

// On a phone held either way (390 x 844 and 844 x 390 CSS pixels, two pixels
// each) no text of any screen is drawn below 14 CSS pixels.
TEST(TypeScale, NoTextOnAPhoneIsSmallerThanFourteenCssPixels) {
  for (auto [width, height] : {std::pair{780, 1688}, std::pair{1688, 780}}) {
    for (const Screen& screen : kScreens) {
      SCOPED_TRACE(std::string(screen.what) + " at " + std::to_string(width) + "x" + std::to_string(height));
      GameHarness t(width, height);
      t.h.platform.setPixelRatio(2);
      screen.reach(t);
      t.frames(2);
      ASSERT_FALSE(t.last().texts.empty());
      for (const host::DrawRecord::GuiText& text : t.last().texts)
        EXPECT_GE(text.font.size, 2 * host::design::type::kReadablePoints)
            << "\"" << text.text << "\" (" << text.style << ")";
    }
  }
}

// The clocks and the move list's numbers keep their places as they change:
// every figure of the type is as wide as every other.
TEST(TypeScale, FiguresAreAllOneWidthSoClocksAndMoveNumbersLineUp) {
  GameHarness t;
  for (float size : {host::design::type::kCaption, host::design::type::kBody, host::design::type::kHeading}) {
    host::Font font = t.h.host->fonts().font(host::design::type::kFamily, size);
    const float zero = host::textWidth(font, "0");
    EXPECT_GT(zero, 0);
    for (char figure = '1'; figure <= '9'; ++figure)
      EXPECT_FLOAT_EQ(host::textWidth(font, std::string(1, figure)), zero) << figure << " at " << size;
    EXPECT_FLOAT_EQ(host::textWidth(font, "10:00"), host::textWidth(font, "4:59") + zero) << size;
  }
}

// The texts drawn in colours of their own keep WCAG's 4.5:1 on what lies
// under them: the board's coordinates on their chip over the light and the
// dark squares of every board art.
TEST(TextContrast, TheCoordinatesReadOnEverySquareOfEveryBoardArt) {
  auto over = [](host::Color top, host::Color under) {
    auto mix = [&](float a, float b) { return a * top.a + b * (1 - top.a); };
    return host::Color{mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1};
  };
  for (const BoardTheme& theme : BoardArt::themes()) {
    for (host::Color square : {theme.light, theme.dark}) {
      EXPECT_GE(host::design::ContrastRatio(kCoordinateText, over(kCoordinateChip, square)), 4.5f)
          << theme.name << (square == theme.light ? " light" : " dark");
    }
  }
}

}  // namespace
