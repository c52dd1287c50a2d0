// The review screen as a player reaches it, from the library or the game's
// menu: the game's last position first, the verdicts filling in, the blunder
// named with the better move in the words a screen reader speaks, stepping.
#include "GameLibrary.h"
#include "GameTestSupport.h"
#include "NewGameChoices.h"
#include "Options.h"
#include "ReviewPictures.h"
#include "ReviewScreen.h"
#include "host/Host.h"
#include "host/gui/AccessibleScreen.h"
#include "host/gui/Design.h"

namespace {

using chess_testing::GameHarness;

// 1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7#
constexpr const char* kScholarsMate = "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7";

// The name must belong to a text widget of the current scene, since neither lookup is checked.
// This reads the widget's own text, which tells nothing about whether it was drawn.
std::string Text(GameHarness& t, const std::string& name) {
  return t.h.host->scene().find(name)->getComponent<host::TextWidget>()->text;
}

TEST(ReviewScreen, OpensFromTheLibraryAndNamesTheBlunderWithTheBetterMove) {
  GameHarness t(390, 844);
  // The game goes into the store before the scene opens, so the library finds it there as its
  // first row. The closing 7 is the number of half-moves in kScholarsMate.
  GameLibrary(t.store()).Keep(
      {0, "2027.01.02", "A", "B", "1-0", "B", "", "normal", Engine::StartFen, kScholarsMate, 7});
  t.open("Library");
  t.frames(2);
  EXPECT_FALSE(t.active("ReviewButton")) << "nothing chosen yet";
  t.tapButton("GameRow0");
  t.tapButton("ReviewButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "Review");
  ReviewScreen& screen = *t.h.host->scene().find("Review")->getComponent<ReviewScreen>();
  ASSERT_NE(screen.Review(), nullptr);
  EXPECT_EQ(Text(t, "MoveText"), "Move 7 of 7: 4. Qxf7#");
  while (!screen.Review()->Complete()) t.frames(1);  // the screen keeps drawing while the worker judges
  // The judging may finish after the screen has updated its texts for that frame, so one more
  // frame lets them show the completed state.
  t.frames(1);
  EXPECT_EQ(Text(t, "ProgressText"), "Every move judged");
  EXPECT_EQ(Text(t, "VerdictText").rfind("Best", 0), 0u) << Text(t, "VerdictText");
  t.tapButton("PreviousButton");
  // Plies count half-moves from 1, odd ones White's and even ones Black's: ply 6 is Black's third
  // move, written "3...".
  EXPECT_EQ(Text(t, "MoveText"), "Move 6 of 7: 3... Nf6");
  const std::string verdict = Text(t, "VerdictText");
  EXPECT_EQ(verdict.rfind("Blunder", 0), 0u) << verdict;
  EXPECT_NE(verdict.find("Better was "), std::string::npos) << verdict;
  // The advice must differ from the move that was played, or the verdict would contradict itself.
  EXPECT_EQ(verdict.find("Better was Nf6"), std::string::npos) << verdict;
  // The controls a screen reader sees are read after a fresh frame, so that they reflect the step
  // back. One of them must carry the whole verdict as its name.
  t.frames(1);
  bool spoken = false;
  for (const host::AccessibleControl& control : t.h.host->gui().accessible().controls())
    spoken = spoken || control.name == verdict;
  EXPECT_TRUE(spoken) << "a screen reader reads the class and the better move";
  EXPECT_NE(Text(t, "SummaryText").find("Black: 1 blunder"), std::string::npos) << Text(t, "SummaryText");
  // Two patterns are needed: ": 0 " finds an empty class listed first for a side, ", 0 " one
  // listed after another class.
  EXPECT_EQ(Text(t, "SummaryText").find(": 0 "), std::string::npos) << "only the classes a side has";
  EXPECT_EQ(Text(t, "SummaryText").find(", 0 "), std::string::npos) << "only the classes a side has";
  t.tapButton("FirstButton");
  EXPECT_EQ(Text(t, "MoveText"), "The start");
  t.tapButton("NextButton");
  EXPECT_EQ(Text(t, "MoveText"), "Move 1 of 7: 1. e4");
  t.tapButton("LastButton");
  EXPECT_EQ(Text(t, "MoveText"), "Move 7 of 7: 4. Qxf7#");
  t.tapButton("BackButton");
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "Library");
}

TEST(ReviewScreen, TheGameMenuReviewsTheMovesSoFarAndBackReturnsToTheSameGame) {
  GameHarness t(390, 844);
  // With two players both moves can be tapped in turn, without a computer's reply changing the
  // position that is compared at the end.
  t.store().setString("2Player", "True");
  t.open("MainScene");
  t.tapMove("e2", "e4");
  t.tapMove("e7", "e5");
  const std::string fen = t.fen();
  t.send("ToggleMenu");
  t.frames(2);
  t.tapButton("MenuReviewButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "Review");
  EXPECT_EQ(Text(t, "MoveText"), "Move 2 of 2: 1... e5");
  t.tapButton("BackButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.fen(), fen);
}

// Goes straight to the review without passing through the library's list. The scene check is an
// EXPECT because ASSERT macros return without a value and cannot be used in a function that
// returns one. The reference holds only as long as the review scene does.
ReviewScreen& OpenReview(GameHarness& t, const std::string& moves = kScholarsMate) {
  ReviewScreen::Open(*t.h.host, Engine::StartFen, moves, "Library");
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "Review");
  return *t.h.host->scene().find("Review")->getComponent<ReviewScreen>();
}

host::Rect Rect(GameHarness& t, const std::string& name) {
  return t.h.host->scene().find(name)->getComponent<host::Widget>()->pixelRect();
}

// Moves in quarters with a frame after each, so the screen sees a finger travelling and not a
// jump. The last quarter ends exactly on the target, so the release adds no movement of its own.
void Drag(GameHarness& t, host::Vec2 from, host::Vec2 to) {
  t.h.platform.pressPointer(from, true);
  t.frames(1);
  for (int i = 1; i <= 4; ++i) {
    const float part = static_cast<float>(i) / 4;
    t.h.platform.movePointer({from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part});
    t.frames(1);
  }
  t.h.platform.releasePointer(to, true);
  t.frames(2);
}

TEST(ReviewScreen, TheGraphTheMoveListAndASwipeAcrossTheBoardEachTakeThePlayerToAMove) {
  for (auto [width, height] : {std::pair{390, 844}, std::pair{1280, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    GameHarness t(width, height);
    ReviewScreen& screen = OpenReview(t);
    ASSERT_EQ(screen.ShownPly(), 7);
    // A tap on the graph: the ply drawn there.
    const host::Rect graph = Rect(t, "EvaluationGraph");
    ASSERT_GT(graph.width, 0);
    // Uses the same PlaceOf that the picture tests check, so the point follows the graph at either
    // window size. Half the height keeps it well inside the graph.
    auto graphPoint = [&](int ply) {
      return host::Vec2{graph.x + review_pictures::PlaceOf(ply, 7) * graph.width, graph.y + graph.height / 2};
    };
    t.h.platform.tap(graphPoint(3), true);
    t.frames(2);
    EXPECT_EQ(Text(t, "MoveText"), "Move 3 of 7: 2. Bc4");
    // A finger drawn along it takes the shown move with it.
    Drag(t, graphPoint(0), graphPoint(5));
    EXPECT_EQ(screen.ShownPly(), 5);
    // A tap on a move in the list.
    t.frames(1);
    // The shown move is ply 5, Qh5, so the line naming the current move cannot supply this text.
    const auto* nc6 = t.last().findText("Nc6");
    ASSERT_NE(nc6, nullptr) << "the move list is drawn";
    t.h.platform.tap({nc6->rect.x + nc6->rect.width / 2, nc6->rect.y + nc6->rect.height / 2}, true);
    t.frames(2);
    EXPECT_EQ(Text(t, "MoveText"), "Move 4 of 7: 2... Nc6");
    // Swipes across the board: to the left the next move, to the right back; a
    // drag down it or a short one steps nowhere.
    const host::Rect board = screen.BoardPixels();
    const host::Vec2 middle{board.x + board.width / 2, board.y + board.height / 2};
    // Distances are fractions of the board, so the same swipes serve both window sizes. The
    // expected plies build on one another from ply 4: 5, 6, back to 5, and then three drags that
    // leave it at 5. Reordering the entries changes what each should expect.
    struct Swipe {
      float dx, dy;
      int ply;
    };
    for (const Swipe& swipe : {Swipe{-0.4f, 0.05f, 5}, Swipe{-0.4f, 0, 6}, Swipe{0.4f, -0.05f, 5}, Swipe{0, 0.4f, 5},
                               Swipe{0.05f, 0, 5}, Swipe{0.3f, 0.3f, 5}}) {
      Drag(t, middle, {middle.x + swipe.dx * board.width, middle.y + swipe.dy * board.height});
      EXPECT_EQ(screen.ShownPly(), swipe.ply) << swipe.dx << "," << swipe.dy;
    }
  }
}

// Once judged, a blunder shows the better move as an arrow over the board.
TEST(ReviewScreen, TheBetterMoveIsAnArrowOverTheBoardAtABlunderAndNoneAtTheBestMove) {
  GameHarness t(390, 844);
  ReviewScreen& screen = OpenReview(t);
  while (!screen.Review()->Complete()) t.frames(1);
  t.frames(1);
  EXPECT_FALSE(t.active("BetterMoveArrow")) << "the mate was the best move";
  t.tapButton("PreviousButton");
  t.frames(1);
  ASSERT_TRUE(t.active("BetterMoveArrow"));
  // Verdicts are asked for by ply, so 6 is 3... Nf6, the move now shown. Both the verdict and its
  // better move may be absent, hence the check before they are read.
  const auto verdict = screen.Review()->Verdict(6);
  ASSERT_TRUE(verdict && verdict->BetterMove);
  const host::Rect arrow = Rect(t, "BetterMoveArrow"), board = screen.BoardPixels();
  // One pixel of tolerance allows for rounding in the layout.
  EXPECT_NEAR(arrow.x, board.x, 1);
  EXPECT_NEAR(arrow.y, board.y, 1);
  EXPECT_NEAR(arrow.width, board.width, 1);
  EXPECT_NEAR(arrow.height, board.height, 1);
  // Painted between the better move's squares, and nowhere near the played one's.
  const auto* image = t.h.host->scene().find("BetterMoveArrow")->getComponent<host::ImageWidget>();
  const host::Texture& texture = *image->sprite->texture;
  // Takes places in squares from the top left corner, so 0.5 is the middle of the first column or
  // row. The cell comes from the width alone, which relies on a square texture.
  auto alphaAt = [&](float column, float row) {
    const float cell = static_cast<float>(texture.width()) / 8;
    const auto x = static_cast<std::size_t>(column * cell), y = static_cast<std::size_t>(row * cell);
    return texture.pixels()[(y * static_cast<std::size_t>(texture.width()) + x) * 4 + 3];
  };
  const int from = verdict->BetterMove->Src, to = verdict->BetterMove->Dst;
  // Averages the two squares' centres to find the middle of the shaft. A move from 52 to 36, e2 to
  // e4, would give column 4.5 and row 5.5, the centre of e3.
  EXPECT_GT(alphaAt((static_cast<float>(from % 8 + to % 8) + 1) / 2, (static_cast<float>(from / 8 + to / 8) + 1) / 2),
            100);
  // This holds as long as the better move found does not itself start on g8.
  EXPECT_EQ(alphaAt(6.5f, 0.5f), 0) << "g8, where the knight came from";
  t.tapButton("FirstButton");
  t.frames(1);
  EXPECT_FALSE(t.active("BetterMoveArrow")) << "no move before the start";
}

TEST(ReviewScreen, TheEvaluationBarHasARimThatStandsOutFromEitherThemeAndFromBothOfItsColours) {
  for (auto [width, height] : {std::pair{390, 844}, std::pair{1280, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    GameHarness t(width, height);
    OpenReview(t);
    t.frames(1);
    const host::Rect bar = Rect(t, "EvaluationBar"), rim = Rect(t, "EvaluationBarFrame");
    // The rim must stick out on all four sides; an edge level with the bar would leave that side
    // without an outline.
    EXPECT_LT(rim.x, bar.x);
    EXPECT_LT(rim.y, bar.y);
    EXPECT_GT(rim.right(), bar.right());
    EXPECT_GT(rim.bottom(), bar.bottom());
    auto colour = [&](const char* name) {
      return t.h.host->scene().find(name)->getComponent<host::ImageWidget>()->color;
    };
    const host::Color frame = colour("EvaluationBarFrame");
    // A graphic's edge wants 3:1 against what is next to it.
    for (const char* part : {"EvaluationBar", "EvaluationBarWhite"})
      EXPECT_GE(host::design::ContrastRatio(frame, colour(part)), 3.0f) << part;
    // The frame's one colour is held against both palettes, whichever is in use. Next to pure
    // white and pure black alike, 3:1 would need a relative luminance from 0.1 to 0.3, so there is
    // little room for changing it.
    for (const auto* palette : {&host::design::Dark(), &host::design::Light()})
      EXPECT_GE(host::design::ContrastRatio(frame, palette->background), 3.0f);
  }
}

// Play from here opens the New Game screen on the shown position with the
// player on the side to move; the game is against the opponent chosen there,
// and the side chosen for later games stays as it was.
TEST(ReviewScreen, PlayFromHereStartsAGameFromTheShownPositionAgainstTheChosenOpponent) {
  GameHarness t(390, 844);
  // These two stored choices both disagree with the game about to start, which has the player as
  // Black against the computer. That lets the checks below tell a one-time setting from a lasting
  // one.
  t.store().setString("SideChoice", "White");
  t.store().setString("2Player", "True");  // the game reviewed was for two players
  ReviewScreen& screen = OpenReview(t);
  EXPECT_FALSE(t.active("PlayFromHereButton")) << "nothing to play after the mate";
  // The jump goes to the review itself and not through a button, so the frame below is what lets
  // the screen catch up and offer the play button that was hidden after the mate.
  screen.Review()->JumpTo(3);  // 2. Bc4: Black to move
  const std::string position = Board::Fen(false, screen.Review()->Position());
  t.frames(1);
  t.tapButton("PlayFromHereButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "Options");
  EXPECT_EQ(Text(t, "Title"), "Play from here");
  Options& options = *t.h.host->scene().find("Options")->getComponent<Options>();
  EXPECT_EQ(options.SideText->text, "Side: Black");
  t.tapButton("StrongerButton");
  // Read after the tap that changes it and before Start, which replaces the scene that options
  // belongs to.
  const std::size_t chosen = options.OpponentIndex();
  t.tapButton("StartButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.fen(), position);
  EXPECT_FALSE(t.game().engine()->TrainingMode) << "against the computer";
  EXPECT_EQ(t.game().engine()->HumanPlayer, ChessPieceColor::Black);
  EXPECT_EQ(new_game::StoredOpponent(t.store()), chosen);
  // An opponent without a level is compared as 0, so a null pointer passes only where the
  // catalogue entry's Level is 0 too.
  const OpponentLevel* level = t.game().engine()->GetOpponentLevel();
  const OpponentEntry& entry = opponent_catalogue::All()[chosen];
  EXPECT_EQ(level != nullptr ? level->Number : 0, entry.Level) << "the opponent chosen plays";
  EXPECT_EQ(t.store().getString("SideChoice"), "White");
  // The position handed over is used up by the start. Left in the store, it could turn a later new
  // game into this one.
  EXPECT_FALSE(t.store().hasKey("StartFrom"));
  EXPECT_EQ(t.store().getString("FEN"), position) << "kept at once";
}

TEST(ReviewScreen, PlayFromHereOnTheOtherSideLetsTheComputerMoveFirst) {
  GameHarness t(390, 844);
  ReviewScreen& screen = OpenReview(t);
  screen.Review()->JumpTo(3);  // Black to move
  t.frames(1);
  t.tapButton("PlayFromHereButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "Options");
  // The side begins at Black, the side to move, and the button steps through the choices, so
  // reaching White takes two taps.
  t.tapButton("SideButton");  // Random
  t.tapButton("SideButton");  // White
  EXPECT_EQ(t.h.host->scene().find("Options")->getComponent<Options>()->SideText->text, "Side: White");
  t.tapButton("StartButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.game().engine()->HumanPlayer, ChessPieceColor::White);
  t.waitForComputer();
  // The history counts from the position taken over: the three half-moves reviewed before it are
  // not included.
  EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 1u) << "the computer played Black's move";
  EXPECT_EQ(t.game().engine()->GetBoard().WhoseMove, ChessPieceColor::White);
}

TEST(ReviewScreen, PlayFromHereLeftWithBackStartsTheNextNewGameFromTheStart) {
  GameHarness t(390, 844);
  ReviewScreen& screen = OpenReview(t);
  screen.Review()->JumpTo(1);
  t.frames(1);
  t.tapButton("PlayFromHereButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "Options");
  Options& options = *t.h.host->scene().find("Options")->getComponent<Options>();
  EXPECT_EQ(options.SideText->text, "Side: Black");
  t.tapButton("BackButton");
  t.frames(2);
  EXPECT_FALSE(t.store().hasKey("StartFrom"));
  // The screen showed Black for this position, yet leaving it must not store Black as the player's
  // lasting choice.
  EXPECT_EQ(t.store().getString("SideChoice"), "Random") << "as the New Game screen shows without a choice";
  // Opening the screen anew and starting shows by the resulting board that nothing of the
  // abandoned position remains, beyond the missing key.
  t.open("Options");
  t.tapButton("StartButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
  // The start position goes through Board::Fen as well, so both texts are written by the same code
  // and a difference means a different position.
  EXPECT_EQ(t.fen(), Board::Fen(false, Board(std::string(Engine::StartFen))));
}

TEST(ReviewScreen, TheEndCardReviewsTheWholeGameAndBackShowsTheFinishedGameAgain) {
  GameHarness t(390, 844);
  t.store().setString("2Player", "True");
  t.open("MainScene");
  // These are the moves of kScholarsMate as taps, so the review must end on the same ply 7.
  for (const auto& [from, to] :
       {std::pair{"e2", "e4"}, {"e7", "e5"}, {"f1", "c4"}, {"b8", "c6"}, {"d1", "h5"}, {"g8", "f6"}, {"h5", "f7"}})
    t.tapMove(from, to);
  t.frames(2);
  ASSERT_TRUE(t.active("EndPanel"));
  const std::string fen = t.fen();
  t.tapButton("EndReviewButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "Review");
  EXPECT_EQ(Text(t, "MoveText"), "Move 7 of 7: 4. Qxf7#");
  t.tapButton("BackButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.fen(), fen);
  EXPECT_TRUE(t.active("EndPanel")) << "the result is shown again";
  // Coming back loads the finished game a second time, and its end card shows again. That must not
  // add a second copy to the library.
  EXPECT_EQ(GameLibrary(t.store()).Games().size(), 1u) << "the game is kept once";
}

}  // namespace
