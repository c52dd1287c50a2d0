// Every action of every screen shows an icon before its words, in the game's
// screens (retained buttons) and the Extras' menus (immediate buttons) alike.
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "GameTestSupport.h"

namespace {

using chess_testing::GameHarness;

// Brings up one screen after another, each in a fresh harness and at a landscape and a portrait
// size, and checks that buttons with words also draw an icon to the left of them. The functions
// here and the table's lambdas do the steps that lead to a screen, building on one another: a
// finished game, for example, is played first so that the library has a row to choose. The test
// then matches the accessible buttons with the texts drawn inside their rectangles in the last
// frame.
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

// Loads the scene into the harness as it is, so a game finished just before is still there for the
// library to list.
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
       // Shows the promotion choice directly, without playing a pawn to the last rank.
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

// Counts byte by byte: "Play on" has 6 and "e4" has 1, too few to pass for words below. The cast
// is needed because isalpha is undefined for negative values, which bytes beyond ASCII may have as
// char.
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
          // The last icon inside the button is kept, but the first text with at least two letters,
          // so a second line of text does not replace the label.
          if (text.style == "Icon") {
            icon = &text;
          } else if (Letters(text.text) >= 2 && words == nullptr) {
            words = &text;
          }
        }
        // Pictures and figures (the side's pawn, "«", a board square) need no icon; a game's row is its description.
        static const std::regex kDescribed("^(Opponent: |(> )?(1-0|0-1|1/2-1/2|\\*) )");
        // Matched against the accessible name, not the drawn text: a name that starts with "1-0 "
        // or "> 1-0 " is a game's row.
        if (words == nullptr || std::regex_search(c.name, kDescribed)) continue;
        ++checked;
        // Fatal, because the next check reads through the pointer.
        ASSERT_NE(icon, nullptr) << "\"" << c.name << "\" shows its words only";
        EXPECT_LT(icon->rect.x, words->rect.x) << c.name;
      }
      // Without this a screen where no button was found would pass unchecked.
      EXPECT_GT(checked, 0);
    }
  }
}

}  // namespace
