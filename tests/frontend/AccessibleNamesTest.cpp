// What a screen reader is given for the controls of the game's screens: every
// button a name in words (never a lone symbol such as "+" or "«"), and a
// control that changes a value says the value beside its name.
#include <regex>
#include <string>
#include <vector>

#include "GameTestSupport.h"

namespace {

using chess_testing::GameHarness;

struct Screen {
  const char* what;
  std::function<void(GameHarness&)> reach;  // from a fresh harness
  std::vector<const char*> named;           // patterns some button's name must match
};

void Extras(GameHarness& t) {
  t.open("MainMenu");
  t.tapButton("ExtrasButton");
  t.frames(40);
}

void Game(GameHarness& t) {
  t.store().setString("2Player", "True");
  t.open("MainScene");
}

const Screen kScreens[] = {
    {"main menu", [](GameHarness& t) { t.open("MainMenu"); }, {"^New Game$"}},
    {"new game",
     [](GameHarness& t) { t.open("Options"); },
     {"^Opponent: .+, about \\d+$", "^Much weaker opponent$", "^Side: (White|Black|Random)$", "^View: (2D|3D)$",
      "^Time control: ", "^Board: "}},
    {"game", Game, {"^Menu$", "^Undo$", "^Hint$"}},
    {"in-game menu",
     [](GameHarness& t) {
       Game(t);
       t.tapButton("MenuButton");
     },
     {"^Change Sides$", "^PGN$", "^Close$", "^Difficulty: Easy$", "^Players: 2$", "^View: 3D$", "^Sound: On$"}},
    // Each toggle's name follows the game's state, whatever its label shows ("3D Mode" in 2D).
    {"in-game menu, toggled",
     [](GameHarness& t) {
       t.store().setString("2D", "True");
       Game(t);
       t.tapButton("MenuButton");
       t.tapButton("PlayerButton");
       t.tapButton("MenuButton");
       t.tapButton("SoundButton");
       t.tapButton("MenuButton");
       t.tapButton("DifficultyButton");
       t.tapButton("MenuButton");
     },
     {"^Difficulty: Hard$", "^Players: 1$", "^View: 2D$", "^Sound: Off$"}},
    {"PGN panel",
     [](GameHarness& t) {
       Game(t);
       t.tapButton("MenuButton");
       t.tapButton("PGNButton");
     },
     {"^Copy$", "^Close$"}},
    {"end panel",
     [](GameHarness& t) {
       Game(t);
       for (auto [from, to] : {std::pair{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}}) t.tapMove(from, to);
       t.frames(40);
     },
     {"^Play the Other Side$", "^Show the Board$"}},
    {"Extras", Extras, {"^Options$", "^Upgrades$"}},
    {"graphics",
     [](GameHarness& t) {
       Extras(t);
       t.tapText("Options");
       t.tapText("Graphics");
     },
     {"^Raise Graphics Quality, now \\d$", "^Lower Graphics Quality, now \\d$", "^Theme: "}},
    {"audio",
     [](GameHarness& t) {
       Extras(t);
       t.tapText("Options");
       t.tapText("Audio");
     },
     {"^Raise Volume, now 100 %$", "^Lower Volume, now 100 %$"}},
    {"upgrades",
     [](GameHarness& t) {
       Extras(t);
       t.tapText("Upgrades");
     },
     {"^Buy Board Art 2 / 5 for 100 gold$"}},
};

TEST(AccessibleNames, EveryButtonIsNamedInWordsAndValuesAreSaidWithTheirNames) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.what);
    GameHarness t(390, 844);
    screen.reach(t);
    t.frames(2);  // the screen is handed over after the frame that drew it
    std::vector<std::string> names;
    for (const host::AccessibleControl& c : t.h.platform.screen().controls()) {
      if (c.kind != host::AccessibleControl::Kind::Button) continue;
      names.push_back(c.name);
      int letters = 0;
      for (char ch : c.name) letters += std::isalpha(static_cast<unsigned char>(ch)) ? 1 : 0;
      EXPECT_GE(letters, 2) << "a button named \"" << c.name << "\"";
    }
    for (const char* pattern : screen.named) {
      const std::regex wanted(pattern);
      bool found = false;
      for (const std::string& name : names) found = found || std::regex_search(name, wanted);
      std::string all;
      for (const std::string& name : names) all.append("[").append(name).append("] ");
      EXPECT_TRUE(found) << "no button named " << pattern << " among " << all;
    }
  }
}

}  // namespace
