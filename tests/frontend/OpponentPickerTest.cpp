// The New Game screen's opponent picker, side and time control as a player
// uses them: taps, swipes, keys and the accessible names a screen reader reads.
#include <functional>
#include <set>

#include "GameTestSupport.h"
#include "Ladder.h"
#include "NewGameChoices.h"
#include "OpponentCatalogue.h"
#include "Options.h"

namespace {

using chess_testing::GameHarness;

const std::vector<OpponentEntry>& all() { return opponent_catalogue::All(); }

// Drives the New Game screen the way a player does and lets frames pass after each input, so the
// tests can read the outcome at once.
struct Picker : GameHarness {
  using GameHarness::GameHarness;
  // Looked up in the current scene at each call, so it works again after a scene change, but only
  // while the Options scene is open.
  Options& options() { return *h.host->scene().find("Options")->getComponent<Options>(); }
  std::size_t at() { return options().OpponentIndex(); }
  // What the screen reader is handed: the control of that name, pressed as the page's mirror does (a tap on it).
  const host::AccessibleControl* control(std::string_view prefix) {
    for (const host::AccessibleControl& c : h.platform.screen().controls())
      if (c.name.rfind(prefix, 0) == 0) return &c;
    return nullptr;
  }
  // The lookup takes the first control whose name begins with the text, so the whole name is
  // compared before the tap. False means that no such control was pressed.
  bool pressNamed(std::string_view name) {
    const host::AccessibleControl* c = control(name);
    if (c == nullptr || c->name != name) return false;
    h.platform.tap({c->rect.x + c->rect.width / 2, c->rect.y + c->rect.height / 2});
    frames(1);
    return true;
  }
  // Press and release each get a frame of their own, so that the key is seen to go down and come
  // up.
  void key(host::Key k) {
    h.platform.pressKey(k);
    frames(1);
    h.platform.releaseKey(k);
    frames(1);
  }
  // A finger drawn sideways across the opponent's name, over `fraction` of its width.
  void swipe(float fraction) {
    // The finger starts at the middle of the name and a negative fraction moves it left. On a name
    // 200 wide, -0.25 ends 50 to the left, still on the button, while -1.0 ends 100 beyond its
    // left edge. The stop half-way makes it a movement over several frames and not one jump.
    const host::Rect r = options().OpponentButton->pixelRect();
    const float y = r.y + r.height / 2, from = r.x + r.width / 2, to = from + fraction * r.width;
    h.platform.pressPointer({from, y}, true);
    frames(1);
    h.platform.movePointer({(from + to) / 2, y});
    frames(1);
    h.platform.movePointer({to, y});
    frames(1);
    h.platform.releasePointer({to, y}, true);
    frames(2);
  }
  void choose(std::size_t index) {
    // Both indexes are made signed before the subtraction, since going from 8 to 3 needs a step of
    // -5 and the unsigned difference would wrap.
    options().StepOpponent(static_cast<int>(index) - static_cast<int>(at()));
    frames(1);
  }
};

TEST(OpponentPicker, StepsThroughEveryOpponentInRisingOrderOfRatingWithNameRatingAndMeaning) {
  for (auto [width, height] : {std::pair{390, 844}, std::pair{1280, 720}}) {
    Picker t(width, height);
    t.open("Options");
    t.choose(0);
    std::vector<std::string> seen;
    int lastRating = 0;
    // Presses Stronger once per opponent, one press more than there are steps to take. The last
    // press is made at the strongest and must still find its button but change nothing.
    for (std::size_t step = 0; step < all().size(); ++step) {
      const OpponentEntry& shown = all()[t.at()];
      seen.push_back(shown.Id());
      // Neighbours may share a rating; it just must not fall.
      EXPECT_GE(shown.Rating, lastRating) << shown.Id();
      lastRating = shown.Rating;
      const std::string name = "Opponent: " + shown.Label();
      ASSERT_NE(t.control(name), nullptr) << name << " is read out at " << width;
      EXPECT_EQ(t.options().OpponentMeaning->text, "Plays like " + std::string(new_game::RatingMeaning(shown.Rating)));
      EXPECT_NE(t.last().findText(t.options().OpponentMeaning->text), nullptr);
      EXPECT_EQ(new_game::StoredOpponent(t.store()), t.at()) << "stored at once";
      ASSERT_TRUE(t.pressNamed("Stronger opponent"));
      t.frames(1);
    }
    EXPECT_EQ(t.at(), all().size() - 1) << "held at the strongest";
    EXPECT_EQ(seen.size(), all().size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], all()[i].Id()) << i;
  }
}

TEST(OpponentPicker, StepsByOneOrByManyWithTapsKeysAndSwipes) {
  Picker t(390, 844);
  t.open("Options");
  const std::size_t last = all().size() - 1, many = Options::kManySteps;
  struct Case {
    const char* what;
    std::function<void(Picker&)> act;
    std::size_t from, to;
  };
  // The steps of many are clamped at both ends, so 2 goes to 0 and the last but one to the last. A
  // tap on the name wraps from the strongest to the first, which the arrows and buttons do not.
  // Swiping left means stronger, and its length sets the steps: a whole width takes 3 to 7. The
  // rows need a catalogue that reaches index 9 and a kManySteps of at most 8, or 8 - many would
  // wrap.
  const Case cases[] = {
      {"Stronger", [](Picker& p) { p.tapButton("StrongerButton"); }, 3, 4},
      {"Weaker", [](Picker& p) { p.tapButton("WeakerButton"); }, 3, 2},
      {"Much stronger", [](Picker& p) { p.tapButton("MuchStrongerButton"); }, 3, 3 + many},
      {"Much weaker", [](Picker& p) { p.tapButton("MuchWeakerButton"); }, 8, 8 - many},
      {"Much weaker at the bottom", [](Picker& p) { p.tapButton("MuchWeakerButton"); }, 2, 0},
      {"Much stronger at the top", [](Picker& p) { p.tapButton("MuchStrongerButton"); }, last - 1, last},
      {"a tap on the name", [](Picker& p) { p.tapButton("OpponentButton"); }, 3, 4},
      {"a tap on the strongest's name goes round", [](Picker& p) { p.tapButton("OpponentButton"); }, last, 0},
      {"Right", [](Picker& p) { p.key(host::Key::Right); }, 3, 4},
      {"Left", [](Picker& p) { p.key(host::Key::Left); }, 3, 2},
      {"Left at the bottom", [](Picker& p) { p.key(host::Key::Left); }, 0, 0},
      {"Page Up", [](Picker& p) { p.key(host::Key::PageUp); }, 3, 3 + many},
      {"Page Down", [](Picker& p) { p.key(host::Key::PageDown); }, 8, 8 - many},
      {"End", [](Picker& p) { p.key(host::Key::End); }, 3, last},
      {"Home", [](Picker& p) { p.key(host::Key::Home); }, 9, 0},
      {"a short swipe left", [](Picker& p) { p.swipe(-0.25f); }, 3, 4},
      {"a short swipe right", [](Picker& p) { p.swipe(0.25f); }, 3, 2},
      {"a long swipe left", [](Picker& p) { p.swipe(-1.0f); }, 3, 7},
      {"a swipe too short to count is a tap", [](Picker& p) { p.swipe(-0.02f); }, 3, 4},
  };
  for (const Case& c : cases) {
    // All rows share one screen, so each first moves to its own starting opponent.
    t.choose(c.from);
    ASSERT_EQ(t.at(), c.from);
    c.act(t);
    EXPECT_EQ(t.at(), c.to) << c.what;
  }
  // The arrows that step the opponent do not also walk the buttons; Up and Down still do.
  t.choose(3);
  t.key(host::Key::Right);
  EXPECT_EQ(t.at(), 4u);
  EXPECT_FALSE(t.h.host->gui().keyboardOnButton());
  t.key(host::Key::Down);
  EXPECT_TRUE(t.h.host->gui().keyboardOnButton());
  EXPECT_EQ(t.at(), 4u);
}

TEST(OpponentPicker, TheChoicesAreRememberedForTheNextGameAndReachIt) {
  Picker t;
  t.open("MainMenu");
  t.tapButton("NewGameButton");
  t.frames(2);
  // Level 3 of the ladder, not its place in the catalogue: the store is expected to hold "3"
  // further down, whatever the index is.
  const std::size_t ladderLevel = opponent_catalogue::IndexOf(3, false);
  t.choose(ladderLevel);
  while (t.store().getString("SideChoice") != "Black") t.tapButton("SideButton");
  while (t.options().TimeControlText->text != "Time control: 5+0") t.tapButton("TimeControlButton");
  // The loops above went round the choices of each button until the wanted one was stored or
  // shown, so both "Black" and "5+0" have to be among them.
  t.tapButton("StartButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.game().CurrentOpponent(), all()[ladderLevel]);
  EXPECT_EQ(t.game().engine()->HumanPlayer, ChessPieceColor::Black);
  EXPECT_EQ(t.store().getString("TimeControl"), "5+0");
  EXPECT_EQ(t.store().getString("Level"), "3");

  // The next game begins with the same choices.
  t.open("MainMenu");
  t.tapButton("NewGameButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "Options");
  // The store is the same one as before, so the new Options screen has to take its choices from
  // there.
  EXPECT_EQ(t.at(), ladderLevel);
  EXPECT_EQ(t.options().SideText->text, "Side: Black");
  EXPECT_EQ(t.options().TimeControlText->text, "Time control: 5+0");

  // Easy is stored as the game has always read it: "Easy" and no level.
  t.choose(opponent_catalogue::IndexOf(0, true));
  EXPECT_FALSE(t.store().hasKey("Level"));
  EXPECT_EQ(t.store().getString("Easy"), "True");
  t.tapButton("StartButton");
  t.frames(2);
  EXPECT_EQ(t.game().CurrentOpponent().Id(), "Easy");
  EXPECT_EQ(t.game().engine()->PlyDepthSearched, 3);
}

TEST(OpponentPicker, ARandomSideIsDrawnAtTheStartAndStaysTheChoice) {
  std::set<std::string> sides;
  for (int game = 0; game < 40 && sides.size() < 2; ++game) {
    Picker t;
    // Seeded before the game starts, with 1 to 40 in turn, so every run draws the same sides. The
    // loop stops once both have come up.
    t.h.host->random().reseed(static_cast<std::uint32_t>(game + 1));
    t.open("Options");
    ASSERT_EQ(t.options().SideText->text, "Side: Random");
    t.tapButton("StartButton");
    t.frames(2);
    ASSERT_EQ(t.sceneName(), "MainScene");
    // "Side" holds the side drawn for this game, while "SideChoice" stays "Random" so that the
    // next game draws again.
    const std::string side = t.store().getString("Side");
    EXPECT_EQ(t.game().engine()->HumanPlayer, side == "Black" ? ChessPieceColor::Black : ChessPieceColor::White);
    EXPECT_EQ(t.store().getString("SideChoice"), "Random");
    sides.insert(side);
  }
  EXPECT_EQ(sides, (std::set<std::string>{"Black", "White"}));
}

TEST(OpponentPicker, StoredValuesThatCannotBeReadFallBack) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> stored;
    std::string opponent, side, timeControl;  // shown: the opponent's Id, the side, the stored time control
  };
  // A readable level wins over "Easy", so "12" gives L12 although "Easy" is "True". An unreadable
  // level falls back to "Easy", and without that to Hard. An unknown side choice falls back to the
  // stored side, then to Random. A time control must match exactly: "5+0 " with its trailing blank
  // becomes "none".
  const Case cases[] = {
      {{{"Level", "12"}, {"Easy", "True"}, {"TimeControl", "10+5"}, {"SideChoice", "White"}}, "L12", "White", "10+5"},
      {{{"Level", "banana"}, {"Easy", "True"}}, "Easy", "Random", "none"},
      {{{"Level", "999"}, {"Easy", "False"}}, "Hard", "Random", "none"},
      {{{"Level", "-1"}}, "Hard", "Random", "none"},
      {{{"TimeControl", "7+7"}, {"SideChoice", "Purple"}, {"Side", "Black"}}, "Hard", "Black", "none"},
      {{{"TimeControl", "5+0 "}, {"SideChoice", ""}, {"Side", "White"}}, "Hard", "White", "none"},
      {{{"TimeControl", "none"}, {"SideChoice", "Purple"}}, "Hard", "Random", "none"},
  };
  for (const Case& c : cases) {
    Picker t;
    // Stored before the screen opens, because opening it is what reads the values.
    for (const auto& [key, value] : c.stored) t.store().setString(key, value);
    t.open("Options");
    EXPECT_EQ(all()[t.at()].Id(), c.opponent) << c.stored.front().second;
    EXPECT_EQ(t.options().SideText->text, "Side: " + c.side) << c.stored.front().second;
    // Read from the store and not from the screen: opening Options is expected to replace an
    // unreadable or absent time control with "none".
    EXPECT_EQ(t.store().getString("TimeControl"), c.timeControl) << c.stored.front().second;
  }
}

TEST(OpponentPicker, BackLeavesTheStoredGamesOpponentAndClockAsTheyWere) {
  Picker t;
  t.store().setString("FEN", "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
  t.store().setString("Level", "4");
  t.store().setString("TimeControl", "3+2");
  t.open("Options");
  t.tapButton("MuchStrongerButton");
  t.tapButton("TimeControlButton");
  t.tapButton("SideButton");
  // Shows that the new choice had already been written, so the checks after Back prove that the
  // old values were put back and not merely left alone.
  EXPECT_NE(t.store().getString("Level"), "4");
  t.tapButton("BackButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainMenu");
  EXPECT_EQ(t.store().getString("Level"), "4");
  EXPECT_EQ(t.store().getString("TimeControl"), "3+2");
  // There was no side choice before the screen opened, so Back has to remove the key and not leave
  // a value in it.
  EXPECT_FALSE(t.store().hasKey("SideChoice"));
}

TEST(RatingMeaning, SaysWhatARatingMeansToAPlayer) {
  struct Case {
    int rating;
    const char* words;
  };
  // Two borders are pinned from both sides, 799 against 800 and 1199 against 1200. The ratings
  // from 1610 up are one sample for each wording.
  for (const Case& c : {Case{540, "a beginner"}, Case{799, "a beginner"}, Case{800, "a casual player"},
                        Case{1199, "a casual player"}, Case{1200, "a club player"}, Case{1610, "a strong club player"},
                        Case{2000, "an expert"}, Case{2300, "a master"}, Case{2700, "a grandmaster"}}) {
    EXPECT_EQ(new_game::RatingMeaning(c.rating), c.words) << c.rating;
  }
}

}  // namespace
