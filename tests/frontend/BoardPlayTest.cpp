// Playing on the board as a player does: dragging pieces, taps while a move
// slides, the move's motion, and the marks that follow the game.
#include <cmath>

#include "BoardSquares.h"
#include "GameTestSupport.h"
#include "host/Renderers.h"

namespace {

using chess_testing::GameHarness;

// Plays in a running MainScene through pointer and keys, then compares the game's FEN, its
// selection and the objects in the scene with what a player should see. Board stores the position
// and the view before it opens the scene, so that the game starts from them; its helpers turn
// square names into window points and scene objects. The position changes as soon as a move is
// made while the drawing catches up over later frames, so the tests run frames or wait for the
// motion before they look at a landed piece.
struct Board : GameHarness {
  explicit Board(const char* fen = Engine::StartFen, const char* twoD = "False") {
    store().setString("FEN", fen);
    store().setString("2D", twoD);
    store().setString("2Player", "True");  // both sides by hand, no computer
    open("MainScene");
  }
  host::Vec2 at(const std::string& square) { return squarePoint(GameHarness::square(square)); }
  // Presses on `from`, moves in steps to `to`, and lets go there.
  void drag(const std::string& from, const std::string& to, bool touch) {
    host::Vec2 a = at(from), b = at(to);
    h.platform.pressPointer(a, touch);
    frames(1);
    for (float part : {0.3f, 0.7f, 1.0f}) {
      h.platform.movePointer({a.x + (b.x - a.x) * part, a.y + (b.y - a.y) * part});
      frames(1);
    }
    EXPECT_TRUE(game().Dragging());
    h.platform.releasePointer(b, touch);
    frames(1);
  }
  // A missing object, one without a renderer and a disabled renderer all count as not shown, so a
  // false result does not prove that the object exists.
  bool shown(const std::string& object) {
    auto* o = h.host->scene().find(object);
    auto* r = o != nullptr ? o->getComponent<host::Renderer>() : nullptr;
    return r != nullptr && r->enabled();
  }
  // The indexes come out in ascending order, which is why Squares() sorts its own.
  std::vector<int> marked() {
    std::vector<int> squares;
    for (int i = 0; i < 64; ++i) {
      if (shown(chess_testing::mark(i))) squares.push_back(i);
    }
    return squares;
  }
  // Pieces are found by the square they stand on in the game, not by where they are drawn: during
  // a slide the moved piece is already under its destination. The object must exist, as the result
  // of find() is used unchecked.
  host::Vec3 drawnAt(const std::string& square) {
    return h.host->scene().find(chess_testing::piece(GameHarness::square(square)))->localPosition;
  }
};

std::vector<int> Squares(std::initializer_list<const char*> names) {
  std::vector<int> squares;
  for (const char* name : names) squares.push_back(GameHarness::square(name));
  std::sort(squares.begin(), squares.end());
  return squares;
}

// The three drags share one game, so the legal one at the end also shows that the two refused
// drops left it playable. Two views with mouse and touch make four games.
TEST(Dragging, ADropOnALegalSquarePlaysTheMoveAndAnywhereElseReturnsThePiece) {
  for (const char* view : {"False", "True"}) {
    for (bool touch : {false, true}) {
      SCOPED_TRACE(std::string(view) + (touch ? " touch" : " mouse"));
      Board t(Engine::StartFen, view);
      t.drag("e2", "e5", touch);  // too far for a pawn
      // The FEN also holds the side to move and the move counters, so an equal string means that
      // no turn was used up.
      EXPECT_EQ(t.fen(), Engine::StartFen);
      EXPECT_FALSE((t.game().SelectedSquare() >= 0));
      host::Vec3 e2 = SquareCentre(GameHarness::square("e2"));
      EXPECT_NEAR(t.drawnAt("e2").x, e2.x, 1e-4f);  // back on its square
      EXPECT_NEAR(t.drawnAt("e2").z, e2.z, 1e-4f);
      t.drag("g1", "g2", touch);  // onto an own piece
      EXPECT_EQ(t.fen(), Engine::StartFen);
      t.drag("e2", "e4", touch);
      EXPECT_EQ(t.fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
      EXPECT_FALSE(t.game().MoveShowing());  // dropped where it goes: nothing slides
      EXPECT_EQ(t.store().getString("FEN"), t.fen());
    }
  }
}

TEST(Dragging, ThePieceFollowsThePointerLiftedAndATapWithoutMovementStaysATap) {
  Board t;
  host::Vec2 e2 = t.at("e2"), e4 = t.at("e4");
  t.h.platform.pressPointer(e2, true);
  t.frames(1);
  // Two units on each axis make a shift of about 2.8, which must not be enough to turn a press
  // into a drag.
  t.h.platform.movePointer({e2.x + 2, e2.y - 2});  // a finger's wobble
  t.frames(1);
  EXPECT_FALSE(t.game().Dragging());
  t.h.platform.movePointer(e4);
  t.frames(1);
  ASSERT_TRUE(t.game().Dragging());
  // The held piece is still found under e2, because no move is made until the release.
  host::Vec3 held = t.drawnAt("e2"), target = SquareCentre(GameHarness::square("e4"));
  EXPECT_NEAR(held.x, target.x, 0.02f);
  EXPECT_NEAR(held.z, target.z, 0.03f);
  EXPECT_GT(held.y, 0.01f);  // lifted off the board
  EXPECT_TRUE(t.shown(chess_testing::target(GameHarness::square("e4"))));
  t.h.platform.releasePointer(e4, true);
  t.frames(1);
  EXPECT_EQ(t.fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");

  t.h.platform.pressPointer(t.at("e7"), true);  // press and let go with no movement
  t.frames(1);
  t.h.platform.releasePointer(t.at("e7"), true);
  t.frames(1);
  EXPECT_FALSE(t.game().Dragging());
  EXPECT_TRUE((t.game().SelectedSquare() >= 0));
}

TEST(MoveMotion, TapsWhileAMoveSlidesWaitUntilItHasLandedAndMoveOnlyWhatTheyName) {
  Board t;
  t.tapMove("e2", "e4");
  ASSERT_TRUE(t.game().MoveShowing());
  // Black's reply, tapped while White's pawn is still on its way.
  t.h.platform.tap(t.at("e7"));
  t.frames(1);
  t.h.platform.tap(t.at("e5"));
  t.frames(1);
  // White's move is in the FEN while its pawn still slides. Black's taps have changed neither
  // position nor selection, so they are held back whole, not half carried out.
  EXPECT_EQ(t.fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  EXPECT_FALSE((t.game().SelectedSquare() >= 0));
  t.waitForMotion();
  // One frame past the landing gives the held taps their turn, in the order they came: e7 picks
  // up, e5 puts down.
  t.frames(1);
  EXPECT_EQ(t.fen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
}

TEST(MoveMotion, ThePieceSlidesTheTakenOneFadesTheRookFollowsTheKingAndAPawnTurnsAsItLands) {
  struct Case {
    const char* fen;
    const char* from;
    const char* to;
    const char* also;  // a second piece on its way, or ""
    bool takes;
  };
  // A capture, a castling and a promotion. When the king castles to g1 the rook goes from h1 to
  // f1, so f1 is the second square to watch.
  const Case cases[] = {
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4", "d5", "", true},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1", "f1", false},
      {"7k/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7", "b8", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    Board t(c.fen);
    t.tapSquare(c.from);
    t.tapSquare(c.to);
    if (t.active("PromoteImage")) {
      t.tapButton("PromoQueen");  // the GUI pass plays it: the next frame draws it
      t.frames(1);
    }
    ASSERT_TRUE(t.game().MoveShowing());
    t.frames(5);  // part of the way
    host::Vec3 from = SquareCentre(GameHarness::square(c.from));
    host::Vec3 to = SquareCentre(GameHarness::square(c.to));
    host::Vec3 now = t.drawnAt(c.to);
    // The share of the way covered, measured in the board's plane so that height does not count. A
    // king 0.05 along the 0.2 from e1 to g1 would give 0.25.
    float along = std::hypot(now.x - from.x, now.z - from.z) / std::hypot(to.x - from.x, to.z - from.z);
    EXPECT_GT(along, 0.1f);
    EXPECT_LT(along, 0.9f);
    // An empty string ends at its first character, which skips the rows without a second piece.
    // The rook moves along its rank, so x alone shows that it has not arrived.
    if (*c.also) {
      EXPECT_GT(std::abs(t.drawnAt(c.also).x - SquareCentre(GameHarness::square(c.also)).x), 0.01f);
    }
    EXPECT_EQ(t.shown("takenPiece3D"), c.takes);
    if (c.takes) {
      auto* renderer = t.h.host->scene().find("takenPiece3D")->getComponent<host::MeshRenderer>();
      EXPECT_GT(renderer->material->color.a, 0.0f);
      EXPECT_LT(renderer->material->color.a, 1.0f);
    }
    // Compared as a std::string, since == on two char pointers would compare addresses. The piece
    // found under b8 keeps the pawn's mesh until the slide is over.
    if (std::string(c.to) == "b8") {
      EXPECT_EQ(t.h.platform.lastFrame().findObject(chess_testing::piece(GameHarness::square("b8")))->mesh, "pawn");
    }
    t.waitForMotion();
    t.frames(1);
    EXPECT_NEAR(t.drawnAt(c.to).x, to.x, 1e-5f);
    EXPECT_FALSE(t.shown("takenPiece3D"));
    if (std::string(c.to) == "b8") {
      EXPECT_EQ(t.h.platform.lastFrame().findObject(chess_testing::piece(GameHarness::square("b8")))->mesh, "queen");
    }
  }
}

TEST(BoardMarks, TheLastMoveTheSelectionTheTargetsAndACheckAreMarkedAndFollowTheGame) {
  Board t("4k3/8/8/3p4/8/8/8/R3K3 w Q - 0 1");
  EXPECT_TRUE(t.marked().empty());
  t.tapSquare("a1");
  EXPECT_TRUE(t.shown("squareSelected"));
  EXPECT_TRUE(t.shown(chess_testing::target(GameHarness::square("a8"))));
  EXPECT_FALSE(t.shown(chess_testing::target(GameHarness::square("b2"))));
  t.tapSquare("a8");  // check
  t.waitForMotion();
  EXPECT_FALSE(t.shown("squareSelected"));
  EXPECT_EQ(t.marked(), Squares({"a1", "a8", "e8"}));  // the move's two squares and the king in check
  auto* king =
      t.h.host->scene().find(chess_testing::mark(GameHarness::square("e8")))->getComponent<host::SpriteRenderer>();
  // marked() does not tell one kind of mark from another; the colour shows that e8 is marked for
  // the check.
  EXPECT_EQ(king->color, t.game().SceneContent().checkMaterial->color);
  t.tapMove("e8", "e7");
  // e8 stays marked, now as the square the king left, while a1 and a8 are cleared.
  EXPECT_EQ(t.marked(), Squares({"e8", "e7"}));
}

TEST(BoardMarks, FollowTheComputersMoveUndoAndAContinuedGame) {
  GameHarness t;
  t.store().setString("Easy", "True");
  t.open("MainScene");
  t.tapMove("e2", "e4");
  t.waitForComputer();
  t.waitForMotion();
  // A copy, because the history goes on changing with the next moves and the undo.
  const MoveContent reply = t.game().engine()->GetMoveHistory().back();
  auto marked = [&] {
    std::vector<int> squares;
    for (int i = 0; i < 64; ++i) {
      auto* r = t.h.host->scene().find(chess_testing::mark(i))->getComponent<host::Renderer>();
      if (r->enabled()) squares.push_back(i);
    }
    return squares;
  };
  std::vector<int> replySquares{reply.MovingPiecePrimary.SrcPosition, reply.MovingPiecePrimary.DstPosition};
  std::sort(replySquares.begin(), replySquares.end());
  EXPECT_EQ(marked(), replySquares);
  t.tapMove("d2", "d4");
  t.waitForComputer();
  t.waitForMotion();
  t.tapButton("UndoButton");  // back to after the computer's first reply
  t.frames(2);
  EXPECT_EQ(marked(), replySquares);
  t.tapButton("MenuButton");
  t.h.platform.pressKey(host::Key::Escape);  // leave the game and continue it
  t.frames(3);
  t.h.platform.releaseKey(host::Key::Escape);
  t.frames(3);
  // The scene is opened anew, so the last move has to come back with the continued game for its
  // squares to be marked.
  t.open("MainScene");
  t.frames(2);
  EXPECT_EQ(marked(), replySquares);
}

// The dots show the moves the full legality test allows, as the move itself
// applies it: in check only the moves that answer it.
TEST(BoardMarks, InCheckEveryDotIsALegalMoveAndARefusedTapSaysWhy) {
  Board t;
  // After 1. e4 d5 2. c4 a6 the d-pawn has left d7, so the diagonal a4, b5, c6, d7, e8 is open and
  // the queen gives check along it.
  for (auto [from, to] : {std::pair{"e2", "e4"}, {"d7", "d5"}, {"c2", "c4"}, {"a7", "a6"}, {"d1", "a4"}}) {
    t.tapMove(from, to);
  }
  ASSERT_EQ(t.status(), "Black Check");  // 3. Qa4+
  auto dots = [&t] {
    std::vector<int> squares;
    for (int i = 0; i < 64; ++i) {
      if (t.shown(chess_testing::target(i))) squares.push_back(i);
    }
    return squares;
  };
  // Black's six answers block on b5, c6 or d7; nothing else is a move.
  const std::pair<const char*, std::vector<int>> pieces[] = {
      {"b7", Squares({"b5"})},
      {"c7", Squares({"c6"})},
      {"b8", Squares({"c6", "d7"})},
      {"c8", Squares({"d7"})},
      {"d8", Squares({"d7"})},
      {"g8", {}},
      {"e8", {}},
      {"d5", {}},
      {"e7", {}},
      {"a6", {}},
  };
  for (const auto& [square, expected] : pieces) {
    t.tapSquare(square);
    // A piece with no legal move can still be picked up. Asserting the selection first makes an
    // empty list of dots mean no moves, not nothing selected.
    ASSERT_EQ(t.game().SelectedSquare(), GameHarness::square(square)) << square;
    EXPECT_EQ(dots(), expected) << square;
    t.tapSquare(square);  // put back
  }

  const std::string fen = t.fen();
  struct Refusal {
    const char* from;  // "" : a tap with nothing picked up
    const char* to;
    const char* why;
  };
  // The first four would be ordinary moves were it not for the check; the king's step to d7 stays
  // on the queen's line. The last row taps White's queen while Black is to move.
  const Refusal refusals[] = {
      {"g8", "f6", "Your king would be in check"},  {"g8", "h6", "Your king would be in check"},
      {"d5", "e4", "Your king would be in check"},  {"e8", "d7", "Your king would be in check"},
      {"g8", "g5", "That piece cannot move there"}, {"", "a4", "It is Black's turn"},
  };
  for (const Refusal& r : refusals) {
    const std::string context = std::string(r.from) + "-" + r.to;
    if (*r.from)
      t.tapMove(r.from, r.to);
    else
      t.tapSquare(r.to);
    EXPECT_EQ(t.fen(), fen) << context << ": no move made";
    EXPECT_EQ(t.game().SelectedSquare(), -1) << context;
    EXPECT_EQ(t.status(), r.why) << context;
  }
  t.tapMove("b8", "d7");  // a legal answer still plays
  EXPECT_NE(t.fen(), fen);
  EXPECT_EQ(t.status(), "White's Turn");
}

}  // namespace
