// The keyboard alone on the game's screens: Tab and Shift+Tab walk the buttons
// both ways, the arrows walk a menu's buttons, an open panel keeps the keyboard
// inside itself and gives it back when it closes, and the board's cursor moves
// exactly as the arrows say from either side of the board.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "GameTestSupport.h"
#include "ReviewScreen.h"

namespace {

using chess_testing::GameHarness;
using host::Key;

void key(GameHarness& t, Key k, bool shift = false) {
  if (shift) t.h.platform.pressKey(Key::Shift);
  t.h.platform.pressKey(k);
  t.h.platform.releaseKey(k);
  t.frames(1);
  if (shift) t.h.platform.releaseKey(Key::Shift);
}

// The button the keyboard's frame is drawn round in the last frame; empty for none.
std::string framed(GameHarness& t) {
  const host::DrawRecord::GuiRect* ring = t.last().findRect("focus");
  if (ring == nullptr) return "";
  for (const host::AccessibleControl& c : t.h.platform.screen().controls()) {
    // The frame lies on the button's edge, or just inside it on a button in the accent.
    const host::Rect& r = ring->rect;
    if (c.kind == host::AccessibleControl::Kind::Button && r.x >= c.rect.x && r.y >= c.rect.y &&
        r.right() <= c.rect.right() && r.bottom() <= c.rect.bottom() && r.width >= c.rect.width - 12) {
      return c.name;
    }
  }
  return "(a frame round no button)";
}

TEST(MenuKeys, TabAndShiftTabWalkTheButtonsBothWaysAndTheArrowsWalkThemToo) {
  struct Step {
    Key key;
    bool shift;
    const char* framed;
  };
  // The main menu with a stored game, top to bottom: Continue, New Game, Puzzles, Library, Extras.
  const std::vector<Step> steps = {
      {Key::Down, false, "Continue"},  // the first key shows the frame on the first button
      {Key::Down, false, "New Game"}, {Key::Down, false, "Puzzles"},   {Key::Down, false, "Library"},
      {Key::Down, false, "Extras"},   {Key::Down, false, "Continue"},  {Key::Up, false, "Extras"},
      {Key::Tab, false, "Continue"},  {Key::Tab, false, "New Game"},   {Key::Tab, true, "Continue"},
      {Key::Tab, true, "Extras"},     {Key::Right, false, "Continue"}, {Key::Left, false, "Extras"},
  };
  GameHarness t(390, 844);
  t.store().setString("FEN", Engine::StartFen);
  t.open("MainMenu");
  EXPECT_EQ(framed(t), "");  // no frame before a key
  for (const Step& s : steps) {
    key(t, s.key, s.shift);
    EXPECT_EQ(framed(t), s.framed) << "after " << static_cast<int>(s.key) << (s.shift ? " with Shift" : "");
  }
  key(t, Key::Return);  // Extras, as framed
  t.frames(5);
  EXPECT_EQ(t.sceneName(), "Extras");
}

TEST(MenuKeys, ANewScreenTakesTheKeyboardOnItsFirstButton) {
  GameHarness t(390, 844);
  t.open("MainMenu");
  key(t, Key::Tab);
  ASSERT_EQ(framed(t), "New Game");
  key(t, Key::Return);
  t.frames(5);
  ASSERT_EQ(t.sceneName(), "Options");
  t.waitForScreen();
  std::string first;
  for (const host::AccessibleControl& c : t.h.platform.screen().controls()) {
    if (c.kind == host::AccessibleControl::Kind::Button && first.empty()) first = c.name;
  }
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(framed(t), first);
}

// The end of the game's panel: Tab and the arrows go round its five buttons
// only, never to the game screen's buttons behind it; Escape closes it. It
// opened after a tapped move, so the keyboard goes back to the board.
TEST(MenuKeys, TabStaysInsideTheEndPanelAndClosingItGivesTheKeyboardBack) {
  GameHarness t(390, 844);
  t.store().setString("FEN", "k7/8/1K6/8/8/8/8/7R w - - 0 1");
  t.store().setString("2Player", "True");
  t.open("MainScene");
  t.tapMove("h1", "h8");  // mate: the end panel opens
  t.frames(2);
  ASSERT_TRUE(t.active("EndPanel"));
  key(t, Key::Tab);  // the pointer's tap left the keyboard; its next key takes it to the panel
  const std::vector<std::string> panel = {"New Game", "Play the Other Side", "Review", "Show the Board", "Main Menu"};
  std::vector<std::string> seen;
  for (int i = 0; i < 9; ++i) {
    seen.push_back(framed(t));
    key(t, i % 3 == 2 ? Key::Down : Key::Tab);
  }
  for (const std::string& name : seen) {
    EXPECT_NE(std::find(panel.begin(), panel.end(), name), panel.end()) << name << " is not the end panel's";
  }
  EXPECT_EQ(seen.front(), "New Game");
  for (const std::string& name : panel) EXPECT_NE(std::find(seen.begin(), seen.end(), name), seen.end()) << name;
  key(t, Key::Tab, true);
  key(t, Key::Tab, true);
  EXPECT_EQ(framed(t), seen[seen.size() - 2]);  // Shift+Tab walks back the way it came
  key(t, Key::Escape);
  t.frames(2);
  EXPECT_FALSE(t.active("EndPanel"));
  EXPECT_EQ(framed(t), "");
}

TEST(MenuKeys, AnOpenedPanelTakesTheKeyboardOnItsFirstButtonAndGivesItBackToItsOpener) {
  GameHarness t(390, 844);
  t.open("MainScene");
  for (int i = 0; i < 5 && framed(t) != "Menu"; ++i) key(t, Key::Tab);
  ASSERT_EQ(framed(t), "Menu");
  key(t, Key::Return);
  t.frames(2);
  ASSERT_TRUE(t.active("Menu"));
  EXPECT_EQ(framed(t), "New Game");
  key(t, Key::Up);  // round to the menu's last button
  EXPECT_EQ(framed(t), "Close");
  key(t, Key::Return);
  t.frames(2);
  EXPECT_FALSE(t.active("Menu"));
  EXPECT_EQ(framed(t), "Menu");
}

// The game's buttons stand in a row, Undo, Hint, Menu from the left, on a phone
// upright and turned: Tab walks them in that order and the screen reader reads
// them so, and Shift+Tab walks them back.
TEST(MenuKeys, TabWalksTheGamesButtonsInTheOrderTheyStandOnScreen) {
  for (auto [w, h] : {std::pair{390, 844}, std::pair{844, 390}}) {
    GameHarness t(w, h);
    t.open("MainScene");
    const std::vector<std::string> row = {"Undo", "Hint", "Menu"};
    std::vector<std::string> inRow;
    std::vector<float> lefts;
    for (const host::AccessibleControl& c : t.h.platform.screen().controls()) {
      if (std::find(row.begin(), row.end(), c.name) == row.end()) continue;
      inRow.push_back(c.name);
      lefts.push_back(c.rect.x);
    }
    ASSERT_EQ(inRow, row) << w << " x " << h << ": the screen reader's order";
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end())) << w << " x " << h;
    for (int i = 0; i < 12 && framed(t) != "Undo"; ++i) key(t, Key::Tab);
    ASSERT_EQ(framed(t), "Undo") << w << " x " << h;
    key(t, Key::Tab);
    EXPECT_EQ(framed(t), "Hint") << w << " x " << h;
    key(t, Key::Tab);
    EXPECT_EQ(framed(t), "Menu") << w << " x " << h;
    key(t, Key::Tab, true);
    EXPECT_EQ(framed(t), "Hint") << w << " x " << h;
  }
}

// A question from the menu opens with the keyboard on the answer that changes
// nothing, which stands first, on the left: Enter alone neither resigns nor
// agrees a draw, and the game goes on.
TEST(MenuKeys, TheResignAndDrawQuestionsOpenOnTheAnswerThatChangesNothing) {
  struct Case {
    const char* entry;
    bool twoPlayers;
    const char* safe;
    const char* other;
  } cases[] = {{"Resign", false, "Cancel", "Resign"}, {"Offer a Draw", true, "Decline", "Accept"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    GameHarness t(390, 844);
    t.store().setString("2Player", c.twoPlayers ? "True" : "False");
    t.open("MainScene");
    for (int i = 0; i < 5 && framed(t) != "Menu"; ++i) key(t, Key::Tab);
    ASSERT_EQ(framed(t), "Menu");
    key(t, Key::Return);
    t.frames(2);
    for (int i = 0; i < 15 && framed(t) != c.entry; ++i) key(t, Key::Tab);
    ASSERT_EQ(framed(t), c.entry);
    key(t, Key::Return);
    t.frames(2);
    ASSERT_TRUE(t.active("ConfirmPanel"));
    EXPECT_EQ(framed(t), c.safe);
    const host::AccessibleControl* safe = nullptr;
    const host::AccessibleControl* other = nullptr;
    for (const host::AccessibleControl& b : t.h.platform.screen().controls()) {
      if (b.name == c.safe && safe == nullptr) safe = &b;
      if (b.name == c.other && other == nullptr) other = &b;
    }
    ASSERT_TRUE(safe != nullptr && other != nullptr);
    EXPECT_LT(safe->rect.x, other->rect.x);
    EXPECT_LT(safe - t.h.platform.screen().controls().data(), other - t.h.platform.screen().controls().data())
        << "read before the other answer";
    key(t, Key::Return);
    t.frames(2);
    EXPECT_FALSE(t.active("ConfirmPanel"));
    EXPECT_FALSE(t.game().GameOver());
  }
}

// From a square the pointer marks, Right twice and Down three times land where
// the player sees them go, on the board as it is shown: from White's side d5
// goes to f2, from Black's side (turned round) to b8. Enter picks up the piece
// there (a pawn of White's, a knight of Black's).
TEST(BoardKeys, TheCursorLandsWhereTheArrowsSayFromEitherSide) {
  struct Case {
    const char* side;
    const char* landed;
  };
  for (Case c : {Case{"White", "f2"}, Case{"Black", "b8"}}) {
    SCOPED_TRACE(c.side);
    GameHarness t(390, 844);
    t.store().setString("Side", c.side);
    t.store().setString("2Player", "True");
    t.store().setString("FEN", std::string("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR ") +
                                   (std::string(c.side) == "White" ? "w" : "b") + " KQkq - 0 1");
    t.open("MainScene");
    t.h.platform.movePointer(t.squarePoint(GameHarness::square("d5")));
    t.frames(2);
    for (Key k : {Key::Right, Key::Right, Key::Down, Key::Down, Key::Down}) key(t, k);
    key(t, Key::Return);
    EXPECT_EQ(t.game().SelectedSquare(), GameHarness::square(c.landed));
  }
}

// Without a mark on the board the first arrow only shows the cursor (on the
// king's pawn); from there the arrows count exactly, also into the corners.
TEST(BoardKeys, WithNoMarkTheFirstArrowShowsTheCursorAndTheNextOnesCountExactly) {
  GameHarness t(390, 844);
  t.store().setString("2Player", "True");
  t.open("MainScene");
  key(t, Key::Left);  // shows the cursor on e2
  for (Key k : {Key::Left, Key::Left, Key::Left, Key::Left, Key::Left, Key::Down, Key::Down}) key(t, k);
  key(t, Key::Return);  // a1, past the edge the cursor stops
  EXPECT_EQ(t.game().SelectedSquare(), GameHarness::square("a1"));
}

// On the review the arrows step through the game; only Tab walks its buttons.
TEST(MenuKeys, TheReviewsArrowsStepThroughTheGameAndLeaveTheButtonsFrame) {
  GameHarness t(390, 844);
  ReviewScreen::Open(*t.h.host, Engine::StartFen, "e2e4 e7e5 g1f3 b8c6", "Library");
  t.frames(2);
  const ReviewScreen& screen = *t.h.host->scene().find("Review")->getComponent<ReviewScreen>();
  auto ring = [&]() -> std::pair<float, float> {
    const host::DrawRecord::GuiRect* frame = t.last().findRect("focus");
    return frame != nullptr ? std::pair{frame->rect.x, frame->rect.y} : std::pair{-1.0f, -1.0f};
  };
  key(t, Key::Tab);
  t.frames(30);  // the frame's move to its button settles
  const auto first = ring();
  ASSERT_GE(first.first, 0) << "Tab frames a button";
  struct Step {
    Key key;
    int ply;
  };
  for (const Step& step :
       {Step{Key::Left, 3}, Step{Key::Left, 2}, Step{Key::Up, 0}, Step{Key::Right, 1}, Step{Key::Down, 4}}) {
    key(t, step.key);
    t.frames(30);
    EXPECT_EQ(screen.ShownPly(), step.ply);
    EXPECT_NEAR(ring().first, first.first, 4);
    EXPECT_NEAR(ring().second, first.second, 4) << "the frame stays on its button";
  }
  key(t, Key::Tab);
  t.frames(30);
  EXPECT_GT(std::abs(ring().first - first.first) + std::abs(ring().second - first.second), 20) << "Tab still walks";
}

}  // namespace
