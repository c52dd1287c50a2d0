// The game's moves on the game screen: numbered from the game's start, the
// latest marked and in view, earlier ones a scroll away.
#include <string>
#include <vector>

#include "GameScreenLayout.h"
#include "GameTestSupport.h"
#include "MoveList.h"
#include "TextFields.h"

namespace {

using chess_testing::GameHarness;

// Turns one half of a coordinate move into the engine's square number: for "e2e4", from 0 gives e2
// and from 2 gives e4.
int At(const std::string& move, std::size_t from) { return GameHarness::square(move.substr(from, 2)); }

// Plays the moves on a real engine, so the list is made from its own history. The starting FEN is
// handed on as well, because the history alone does not tell at which number the list begins or
// that Black moved first.
std::string Listed(const std::string& fen, const std::vector<std::string>& moves) {
  Engine engine{fen};
  for (const std::string& move : moves) {
    auto from = static_cast<std::uint8_t>(At(move, 0)), to = static_cast<std::uint8_t>(At(move, 2));
    // Legality is asked first, and an illegal move is never made: the test fails naming that move,
    // and the loop goes on.
    EXPECT_TRUE(engine.IsValidMove(from, to) && engine.MovePiece(from, to)) << move;
  }
  return MoveListText(NumberMoves(engine.GetMoveHistory(), engine.HistoryStartFEN));
}

TEST(MoveList, MovesAreNumberedFromTheStartingPositionWhoeverMovesFirst) {
  struct Case {
    const char* what;
    const char* fen;
    std::vector<std::string> moves;
    const char* listed;
  };
  // Numbers follow the FEN's side to move and move counter. With Black to move at 12 the list
  // opens with "12..." and White's reply is already move 13; in the third case White starts at 30,
  // so its second move is 31.
  const Case cases[] = {
      {"from the start",
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
       {"e2e4", "e7e5", "g1f3"},
       "1. e4 e5 2. Nf3"},
      {"Black first, at move 12",
       "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 12",
       {"g8f6", "b1c3", "e7e5"},
       "12... Nf6 13. Nc3 e5"},
      {"a check and a capture",
       "4k3/8/8/3p4/4P3/8/8/R3K3 w - - 0 30",
       {"e4d5", "e8f7", "a1a7"},
       "30. exd5 Kf7 31. Ra7+"},
      {"no moves yet", "4k3/8/8/8/8/8/8/R3K3 b - - 0 5", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Listed(c.fen, c.moves), c.listed);
  }
}

// A game of 120 random legal plies (made with chess.js), none of them ending it.
const char* kLongGame =
    "f2f4 a7a5 e2e4 a5a4 e1e2 d7d6 d1e1 h7h5 f4f5 a4a3 c2c3 b8c6 g1h3 a8a7 b2a3 c8d7 e4e5 g7g6 e1d1 c6a5 g2g4 d8a8 "
    "e2f3 d7c8 a3a4 a5c4 f5f6 c4a5 g4h5 a8b8 d1b3 e7f6 f1d3 f6e5 b1a3 f7f6 h5g6 f8h6 b3b5 e8d8 a3c4 g8e7 h3g1 a7a8 "
    "h2h4 e7f5 b5d5 c7c6 d3e2 h8e8 d5b5 f5e7 f3g3 e8f8 e2f3 e7f5 g3h3 h6g7 b5b2 b8c7 a2a3 c7e7 h3g4 f8h8 b2b3 a8a6 "
    "d2d4 h8h5 c4e3 f5d4 b3e6 a5b3 g1h3 e7d7 f3d5 a6a5 h3g5 h5h8 d5b3 h8f8 e3g2 d8c7 g4g3 a5a4 a1b1 g7h8 g5f3 c6c5 "
    "e6d6 c7d8 c1f4 d7d6 g3h2 c8f5 b1a1 f5b1 b3a2 f8e8 a1b1 d6c7 c3c4 c7d6 b1e1 d6e7 g6g7 e7d7 f4g3 d4b3 g3e5 d7d1 "
    "g2e3 d1e1 f3e1 b3a1 e5c3 e8g8 e3f1 h8g7 e1g2 g7h8";

// Opens the game screen on the stored 120 half-moves in a low, wide window, where the list has too
// little height for them. Two players are set, so no computer move changes the count while a test
// scrolls.
struct LongGame : GameHarness {
  LongGame() : GameHarness(844, 390) {
    // The final position is worked out by replaying the moves, so the stored FEN and the stored
    // move list cannot disagree. All keys are written before the scene opens, since that is when
    // the game is loaded.
    Engine replay{std::string(Engine::StartFen)};
    EXPECT_TRUE(replay.ReplayGame(Engine::StartFen, kLongGame));
    store().setString("FEN", replay.FEN());
    store().setString("StartFEN", Engine::StartFen);
    store().setString("Moves", kLongGame);
    store().setString("2Player", "True");
    store().setString("2D", "True");
    open("MainScene");
    frames(2);
  }
  host::Rect list() { return game().SceneContent().Layout->Current().moves; }
  bool inList(const host::Rect& r) {
    // Half a pixel of slack on each side, so rounding in the layout does not count as lying
    // outside.
    host::Rect l = list();
    return r.x >= l.x - 0.5f && r.right() <= l.right() + 0.5f && r.y >= l.y - 0.5f && r.bottom() <= l.bottom() + 0.5f;
  }
  // The latest move as drawn: marked, and inside the list.
  const host::DrawRecord::GuiText* latest() {
    for (const auto& text : last().texts)
      if (text.style == "latestMoveText") return &text;
    return nullptr;
  }
  bool firstMoveShown() {
    const auto* first = last().findText("1. ");
    return first != nullptr && inList(first->rect);
  }
  // Moves the pointer in quarters with a frame after each, as a finger would, instead of one jump:
  // from 100 to 200 it passes 125, 150 and 175. Dragging downwards scrolls towards the start of
  // the game.
  void drag(float fromY, float toY) {
    host::Rect l = list();
    float x = l.x + l.width / 2;
    h.platform.pressPointer({x, fromY});
    frames(1);
    for (int i = 1; i <= 4; ++i) {
      h.platform.movePointer({x, fromY + (toY - fromY) * static_cast<float>(i) / 4});
      frames(1);
    }
    h.platform.releasePointer({x, toY});
    frames(2);
  }
};

TEST(MoveList, ALongGameShowsItsLatestMoveMarkedAndScrollsBackOnADragOrTheWheel) {
  LongGame t;
  ASSERT_EQ(t.game().ShownMoves().size(), 120u);
  const MoveListView& view = t.game().MoveList();
  ASSERT_GT(view.lineCount(), view.visibleLines()) << "the game must not fit, or nothing scrolls";
  const auto* latest = t.latest();
  ASSERT_NE(latest, nullptr);
  EXPECT_EQ(latest->text, t.game().ShownMoves().back().text);
  EXPECT_TRUE(t.inList(latest->rect));
  const auto* mark = t.last().findRect("latestMove");
  ASSERT_NE(mark, nullptr);
  // The centre of the text must lie in the mark, so the mark is behind the latest move and not
  // some other one.
  EXPECT_TRUE(mark->rect.contains({latest->rect.x + latest->rect.width / 2, latest->rect.y + latest->rect.height / 2}));
  EXPECT_FALSE(t.firstMoveShown());

  // A drag down the list brings the start back, and the latest goes out of sight.
  host::Rect l = t.list();
  // One drag covers no more than about the list's height, so it is repeated; drags past the top
  // must leave the first line at 0.
  t.drag(l.y + 2, l.bottom() - 2);
  t.drag(l.y + 2, l.bottom() - 2);
  t.drag(l.y + 2, l.bottom() - 2);
  EXPECT_EQ(view.firstLine(), 0);
  EXPECT_TRUE(t.firstMoveShown());
  EXPECT_EQ(t.latest(), nullptr);
  // The wheel turned towards the user goes on down to the latest again.
  t.h.platform.movePointer({l.x + l.width / 2, l.y + l.height / 2});
  // A turn this large would overshoot the end, so the view also has to stop at the last line. The
  // pointer was put over the list beforehand.
  t.h.platform.turnWheel(-100);
  t.frames(2);
  EXPECT_NE(t.latest(), nullptr);
  EXPECT_FALSE(t.firstMoveShown());

  // Scrolled back, a new move brings the latest into view.
  t.drag(l.y + 2, l.bottom() - 2);
  t.drag(l.y + 2, l.bottom() - 2);
  t.drag(l.y + 2, l.bottom() - 2);
  // Needed for the next step to mean anything: the new move can only bring the latest into view if
  // it was out of sight.
  ASSERT_EQ(t.latest(), nullptr);
  t.tapMove("c3", "f6");
  t.frames(2);
  ASSERT_EQ(t.game().ShownMoves().size(), 121u);
  // Looked up again, because the earlier pointer belongs to a frame that has since been drawn
  // over.
  latest = t.latest();
  ASSERT_NE(latest, nullptr);
  EXPECT_EQ(latest->text, "Bxf6+");
  EXPECT_TRUE(t.inList(latest->rect));
}

TEST(MoveList, TheWholeListIsReadAsOneTextAndUndoTakesTheMovesOff) {
  GameHarness t(390, 844);
  // Black is to move and no move list is stored, so the history starts empty at this position and
  // the first move is written "1... e5".
  t.store().setString("FEN", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
  t.store().setString("2Player", "True");
  t.open("MainScene");
  // Compares the whole name, so the list has to be a single control whose text holds all the
  // moves, not one control per move.
  auto said = [&](const std::string& text) {
    for (const auto& control : t.h.host->gui().accessible().controls())
      if (control.name == text) return true;
    return false;
  };
  EXPECT_TRUE(said("Moves: none yet"));
  t.tapMove("e7", "e5");
  t.tapMove("g1", "f3");
  t.frames(2);
  EXPECT_TRUE(said("Moves: 1... e5 2. Nf3"));
  // The PGN panel lies over the list: the list is not drawn over the panel.
  t.tapButton("MenuButton");
  t.tapButton("PGNButton");
  t.frames(1);
  EXPECT_EQ(t.last().findText("Nf3"), nullptr);
  t.tapButton("ClosePNGButton");
  // Closing the panel must bring the list back, which also shows that its absence just before was
  // due to the panel.
  EXPECT_NE(t.last().findText("Nf3"), nullptr);
  // One undo takes off White's Nf3 alone and leaves Black's move standing.
  t.tapButton("UndoButton");
  t.frames(2);
  EXPECT_TRUE(said("Moves: 1... e5"));
  ASSERT_EQ(t.game().ShownMoves().size(), 1u);
}

}  // namespace
