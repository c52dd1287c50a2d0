// The game screen's arrangement: the board as large as the screen allows and
// every other part around it, on the screen and clear of the board and of each other.
#include <cmath>
#include <string>
#include <vector>

#include "GameLayout.h"
#include "GameScreenLayout.h"
#include "GameTestSupport.h"
#include "host/Host.h"
#include "host/gui/TextLayout.h"

namespace {

using chess_testing::GameHarness;

// Two rectangles overlap only if they cross both sideways and up and down, each by more than the
// slack. With a ending at x 100 and b starting at 99.8, 99.8 + 0.5 is not below 100, so they count
// as clear.
bool Overlap(const host::Rect& a, const host::Rect& b) {
  const float slack = 0.5f;  // pixels: fractions of the screen round
  return a.x + slack < b.right() && b.x + slack < a.right() && a.y + slack < b.bottom() && b.y + slack < a.bottom();
}

// Half a pixel over an edge is allowed for rounding. The size must be above zero, so a part that
// was left as an empty rectangle fails instead of passing as a point in the corner.
bool Inside(const host::Rect& r, float w, float h) {
  return r.x >= -0.5f && r.y >= -0.5f && r.right() <= w + 0.5f && r.bottom() <= h + 0.5f && r.width > 0 && r.height > 0;
}

// A screen size with the arrangement expected for it: whether the parts stand beside the board or
// above and below it.
struct Screen {
  int width, height;
  bool sideBySide;
};
// The expected flag is true for the three screens wider than they are high and false for the two
// upright ones.
const Screen kScreens[] = {
    {390, 844, false}, {844, 390, true}, {1280, 720, true}, {720, 1280, false}, {1024, 768, true}};

// Each screen is opened twice, flat and in 3D, with a fresh harness each time because the view is
// read from the store when the scene opens.
TEST(GameLayout, EveryPartIsOnTheScreenClearOfTheBoardAndOfEachOtherIn2DAnd3D) {
  for (Screen screen : kScreens) {
    for (bool threeD : {false, true}) {
      std::string name = std::to_string(screen.width) + "x" + std::to_string(screen.height) + (threeD ? " 3D" : " 2D");
      SCOPED_TRACE(name);
      GameHarness t(screen.width, screen.height);
      t.store().setString("FEN", Engine::StartFen);
      t.store().setString("2D", threeD ? "False" : "True");
      t.store().setString("2Player", "True");
      t.open("MainScene");
      GameLayout l = t.game().SceneContent().Layout->Current();
      EXPECT_EQ(l.sideBySide, screen.sideBySide);
      float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
      // These are the rectangles the layout worked out, not those of the widgets; further down
      // some widgets are compared with them.
      std::vector<std::pair<std::string, host::Rect>> parts = {
          {"status", l.status}, {"menu", l.menuButton},        {"undo", l.undoButton},        {"hint", l.hintButton},
          {"moves", l.moves},   {"far bar", l.players[0].bar}, {"near bar", l.players[1].bar}};
      EXPECT_TRUE(Inside(l.board, w, h));
      for (const auto& [part, r] : parts) {
        EXPECT_TRUE(Inside(r, w, h)) << part;
        EXPECT_FALSE(Overlap(r, l.board)) << part;
      }
      // Starting j after i compares each pair once and never a part with itself: seven parts make
      // 21 pairs.
      for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j)
          EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " and " << parts[j].first;
      for (const GameLayout::PlayerBar& bar : l.players) {
        for (const host::Rect& r : {bar.name, bar.captured, bar.clock}) {
          EXPECT_TRUE(Inside(r, w, h));
          // Name, captured pieces and clock are held to the bar's left and right edges only;
          // nothing here limits them to its height.
          EXPECT_GE(r.x, bar.bar.x - 0.5f);
          EXPECT_LE(r.right(), bar.bar.right() + 0.5f);
        }
        EXPECT_FALSE(Overlap(bar.name, bar.clock));
        EXPECT_FALSE(Overlap(bar.captured, bar.clock));
        // The clock reads on the name's line and ends where the bar ends.
        EXPECT_FLOAT_EQ(bar.clock.y, bar.name.y);
        EXPECT_FLOAT_EQ(bar.clock.height, bar.name.height);
        EXPECT_NEAR(bar.clock.right(), bar.bar.right(), 0.5f);
      }
      // The squares' corners as the camera shows them lie in the board's rectangle, which they nearly fill.
      host::Vec2 corner[4];
      int n = 0;
      for (const char* square : {"a8", "h8", "a1", "h1"}) corner[n++] = t.squarePoint(GameHarness::square(square));
      // The bounds start at the opposite edges of the screen, so the first corner replaces all
      // four. Taking the extremes of all four corners matters in 3D, where the far row looks
      // narrower than the near one.
      float left = w, right = 0, top = h, bottom = 0;
      for (host::Vec2 c : corner) {
        left = std::min(left, c.x), right = std::max(right, c.x), top = std::min(top, c.y),
        bottom = std::max(bottom, c.y);
        EXPECT_TRUE(l.board.contains(c)) << c.x << "," << c.y;
      }
      // The outer squares' centres span seven eighths of the squares, the frame a little more.
      EXPECT_GE(right - left, 0.7f * l.board.width);
      // Each widget stands where the layout says.
      host::Rect menu = t.h.host->scene().find("MenuButton")->getComponent<host::ButtonWidget>()->pixelRect();
      // One pixel of difference is allowed, since the widget's rectangle comes about separately
      // from the layout's own figures.
      EXPECT_NEAR(menu.x, l.menuButton.x, 1);
      EXPECT_NEAR(menu.y, l.menuButton.y, 1);
      EXPECT_FALSE(Overlap(t.game().SceneContent().TurnText->pixelRect(), l.board));
    }
  }
}

TEST(GameLayout, EachSidesBarAndClockFollowItsPiecesWhenTheBoardTurns) {
  // An upright phone, so the bars lie above and below the board and a swap shows as a change in y.
  GameHarness t(390, 844);
  t.store().setString("FEN", Engine::StartFen);
  t.store().setString("2D", "True");
  t.store().setString("2Player", "True");
  t.open("MainScene");
  GameScreenLayout& layout = *t.game().SceneContent().Layout;
  auto nameRect = [&](const char* object) {
    return t.h.host->scene().find(object)->getComponent<host::TextWidget>()->pixelRect();
  };
  // Copied before the sides change and used again afterwards, so the board itself must stay where
  // it is when it turns.
  host::Rect board = layout.Current().board;
  // White at the bottom: its bar under the board, Black's above it.
  EXPECT_GE(nameRect("WhiteNameText").y, board.bottom() - 0.5f);
  EXPECT_LE(nameRect("BlackNameText").bottom(), board.y + 0.5f);
  host::Rect whiteClock = layout.ClockRect(ChessPieceColor::White),
             blackClock = layout.ClockRect(ChessPieceColor::Black);
  // ClockRect gives fractions of the screen, so the height of 844 brings it to pixels: 0.5 would
  // be 422. The name's rectangle above is already in pixels.
  EXPECT_GE(whiteClock.y * 844, board.bottom() - 0.5f);
  EXPECT_LE(blackClock.bottom() * 844, board.y + 0.5f);
  // The button for changing sides is inside the menu, which has to be opened first.
  t.tapButton("MenuButton");
  t.tapButton("SidesButton");
  t.frames(2);
  EXPECT_LE(nameRect("WhiteNameText").bottom(), board.y + 0.5f);
  EXPECT_GE(nameRect("BlackNameText").y, board.bottom() - 0.5f);
  // The clocks trade places exactly: each colour now has the rectangle saved for the other before
  // the turn, with no tolerance.
  EXPECT_EQ(layout.ClockRect(ChessPieceColor::White), blackClock);
  EXPECT_EQ(layout.ClockRect(ChessPieceColor::Black), whiteClock);
}

// The row of buttons must stay free while the menu is open, so the menu's rectangle is measured
// after the tap that opens it.
TEST(GameLayout, TheMenuLiesOverTheBoardAndLeavesEveryButtonBehindItUncovered) {
  for (Screen screen : kScreens) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    GameHarness t(screen.width, screen.height);
    t.store().setString("FEN", Engine::StartFen);
    t.store().setString("2Player", "True");
    t.open("MainScene");
    t.tapButton("MenuButton");
    ASSERT_TRUE(t.active("Menu"));
    host::Rect menu = t.h.host->scene().find("Menu")->getComponent<host::ImageWidget>()->pixelRect();
    for (const char* button : {"MenuButton", "UndoButton", "HintButton"}) {
      host::Rect r = t.h.host->scene().find(button)->getComponent<host::ButtonWidget>()->pixelRect();
      EXPECT_FALSE(Overlap(menu, r)) << button;
    }
    // Its own buttons stay inside it.
    for (const char* button : {"NewGameButton", "CloseMenuButton", "MainMenuButton"}) {
      host::Rect r = t.h.host->scene().find(button)->getComponent<host::ButtonWidget>()->pixelRect();
      EXPECT_GE(r.x, menu.x - 0.5f);
      EXPECT_LE(r.right(), menu.right() + 0.5f);
      EXPECT_GE(r.y, menu.y - 0.5f);
      EXPECT_LE(r.bottom(), menu.bottom() + 0.5f);
    }
    t.tapButton("CloseMenuButton");
    EXPECT_FALSE(t.active("Menu"));
  }
}

}  // namespace

namespace {

// Whether a text fits the widget's line in the widget's font.
bool FitsOneLine(const host::TextWidget& widget, const std::string& text) {
  // Measured at the size the screen shows, rounded to whole pixels, so 17.6 is measured as 18. The
  // fonts come from the current host, so a harness must exist before this is called.
  host::Font font =
      host::Host::current().fonts().font(widget.fontName, std::round(host::Widget::scaledToScreen(widget.fontSize)));
  return host::textWidth(font, text) <= widget.pixelRect().width;
}

TEST(GameLayout, TheStatusLineKeepsToOneLineAloneAndBesideWhoseTurnItIs) {
  // Every message is tried beside every turn text, 12 times 6 or 72 pairs on each screen, after
  // the six turn texts have been tried alone.
  const char* turns[] = {"White's Turn", "Black's Turn", "Black Check", "White Check", "Black Wins", "White Wins"};
  const char* messages[] = {"Thinking 100%",
                            "Finding a Hint",
                            "Sides Changed",
                            "Game Loaded",
                            "Hint: Nbxd7+",
                            "Hard Mode",
                            "PGN Copied",
                            "Copy Failed",
                            "3D Mode",
                            "That piece cannot move there",
                            "Your king would be in check",
                            "Kasimir (1800) declines the draw"};
  for (Screen screen : kScreens) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    GameHarness t(screen.width, screen.height);
    t.store().setString("FEN", Engine::StartFen);
    t.store().setString("2Player", "True");
    t.open("MainScene");
    host::TextWidget& status = *t.game().SceneContent().TurnText;
    host::TextWidget& turn = *t.game().SceneContent().TurnStateText;
    GameScreenLayout& layout = *t.game().SceneContent().Layout;
    // The line laid out as each frame lays it out for these texts.
    auto show = [&](const std::string& message, const std::string& whoseTurn) {
      status.text = message;
      turn.text = whoseTurn;
      // The layout is applied directly and no frame runs in between, so the game gets no chance to
      // put its own texts back before they are measured. Both texts must be set first, because the
      // layout is made for them.
      layout.apply();
    };
    for (const char* text : turns) {
      // An empty second text stands for the case where the status line has the row to itself.
      show(text, "");
      EXPECT_TRUE(FitsOneLine(status, text)) << text;
    }
    for (const char* message : messages) {
      for (const char* text : turns) {
        show(message, text);
        EXPECT_TRUE(FitsOneLine(status, message)) << message;
        if (!turn.gameObject().activeSelf()) continue;  // the bars say whose turn it is
        EXPECT_TRUE(FitsOneLine(turn, text)) << text;
        host::Rect turnRect = turn.pixelRect(), statusRect = status.pixelRect();
        // Either arrangement passes: the turn text ends left of the status, or it starts below it.
        EXPECT_TRUE(turnRect.right() <= statusRect.x + 0.5f || turnRect.y >= statusRect.bottom() - 0.5f) << message;
      }
    }
    // A short message leaves room for whose turn it is on every screen.
    show("3D Mode", "Black Check");
    // The loop above skips a hidden turn text, so a layout that hid it for every message would
    // pass there. This check rules that out for a short message.
    EXPECT_TRUE(turn.gameObject().activeSelf());
  }
}

TEST(GameLayout, ARefusedMoveIsSaidOnOneLineOnASmallPhone) {
  // 360 is narrower than any screen in the list above, which makes it the tightest case for the
  // long refusal.
  GameHarness t(360, 640);
  t.store().setString("FEN", Engine::StartFen);
  t.store().setString("2Player", "True");
  t.open("MainScene");
  t.tapMove("e2", "e5");
  t.frames(1);
  const host::TextWidget& status = *t.game().SceneContent().TurnText;
  ASSERT_EQ(status.text, "That piece cannot move there");
  EXPECT_TRUE(FitsOneLine(status, status.text));
  // The whole sentence is looked for in the last frame drawn, so the check covers what reached the
  // screen and not only the widget's text.
  ASSERT_NE(t.last().findText("That piece cannot move there"), nullptr);
}

}  // namespace
