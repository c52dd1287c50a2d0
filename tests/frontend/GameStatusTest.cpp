/*
 * Checks what a player is told about a game: the status text and the PGN text. Settings go into
 * the harness's store before the scene opens, so the game starts from them. Moves are then made by
 * tapping squares and buttons, and the outcome is read back from the game object, its widgets, the
 * drawn frame or the platform's list of statuses. Where the thinking state matters, the computer's
 * worker is held on a flag, so that state lasts until the test sets the flag and waits for the job
 * to be taken in.
 */
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "Opponent.h"
#include "OpponentCatalogue.h"
#include "Search.h"

namespace {

using chess_testing::GameHarness;

// Plays a short line from a given position and compares the end state in both forms, status text
// and PGN result. A check names the side that is in check: after a1-a8 the rook attacks the king
// on e8 along the empty eighth rank, so the text is "Black Check" and the game goes on with "*".
TEST(StatusLine, ShowsCheckMateAndDrawsAfterTheMovesThatMakeThem) {
  struct Case {
    const char* fen;
    std::vector<std::pair<const char*, const char*>> moves;
    const char* status;
    const char* result;  // the PGN's result token
  };
  const Case cases[] = {
      {Engine::StartFen, {{"e2", "e4"}}, "Black's Turn", "*"},
      {Engine::StartFen, {{"e2", "e4"}, {"e7", "e5"}}, "White's Turn", "*"},
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", {{"a1", "a8"}}, "Black Check", "*"},
      {"4k2r/8/8/8/8/8/8/4K3 b - - 0 1", {{"h8", "h1"}}, "White Check", "*"},
      {Engine::StartFen, {{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}}, "Black Wins", "0-1"},
      {"k7/8/1K6/8/8/8/8/7R w - - 0 1", {{"h1", "h8"}}, "White Wins", "1-0"},
      {"k7/8/8/2Q5/8/8/8/K7 w - - 0 1", {{"c5", "c7"}}, "Tie", "1/2-1/2"},    // stalemate
      {"4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", {{"e1", "d2"}}, "Tie", "1/2-1/2"},  // bare kings
  };
  for (const Case& c : cases) {
    GameHarness t;
    t.store().setString("FEN", c.fen);
    // With two players no computer reply can change the position between the scripted moves, which
    // belong to both colours.
    t.store().setString("2Player", "True");
    t.open("MainScene");
    for (auto [from, to] : c.moves) t.tapMove(from, to);
    t.frames(1);
    // The same text is expected in three places: the game's own answer, the widget's text and the
    // frame as drawn. A failure in a later one alone points at the display, not at the rules.
    EXPECT_EQ(t.status(), c.status) << c.fen;
    EXPECT_EQ(t.game().SceneContent().TurnText->text, c.status) << c.fen;
    EXPECT_NE(t.h.platform.lastFrame().findText(c.status), nullptr) << c.fen;
    std::string pgn = t.game().GetPGNString();
    EXPECT_NE(pgn.find(std::string("[Result \"").append(c.result).append("\"]")), std::string::npos) << pgn;
  }
}

// Tapping a move clears the message, and the status line then goes back to describing the game.
TEST(StatusLine, AMessageStaysUntilTheNextMoveAndThinkingShowsTheProgress) {
  GameHarness t;
  t.open("MainScene");
  GamePlay& g = t.game();
  t.tapButton("MenuButton");
  t.tapButton("SoundButton");
  t.frames(5);
  EXPECT_EQ(g.SceneContent().TurnText->text, "Sound Off");
  // The thinking text, read from the search's counter, while the computer's job runs.
  std::shared_ptr<std::atomic<bool>> released = t.holdComputer(false);
  t.tapMove("e2", "e4");
  t.frames(8);  // past the computer's 0.1 s
  ASSERT_TRUE(g.ComputerThinking());
  // The held worker sleeps without running the search, so the test sets the counter itself and the
  // text follows on the next frame.
  g.engine()->SharedContext()->progress = 45;
  t.frames(1);
  EXPECT_EQ(g.SceneContent().TurnText->text, "Thinking 45%");
  EXPECT_EQ(g.Message(), "");
  g.engine()->SharedContext()->progress = 100;  // a finished search: the next one starts at 0
  t.frames(1);
  EXPECT_EQ(g.SceneContent().TurnText->text, "Thinking 0%");
  *released = true;  // the job ends with no move played
  t.waitForComputer();
  // The job returned an empty result, so e2-e4 is still the last move and Black is still to play.
  EXPECT_EQ(g.SceneContent().TurnText->text, "Black's Turn");
}

TEST(StatusLine, GoesToTheBackEndOnceForEachChangeAndIsClearedWhenTheGameIsLeft) {
  GameHarness t;
  t.store().setString("FEN", Engine::StartFen);
  t.open("MainScene");
  std::shared_ptr<std::atomic<bool>> released = t.holdComputer(false);  // it ends with no move played
  // A reference, not a copy: entries the platform adds later show up in the comparisons below.
  const std::vector<std::string>& sent = t.h.platform.statuses();
  t.frames(10);
  EXPECT_EQ(sent, (std::vector<std::string>{"Game Loaded"}));
  t.tapMove("e2", "e4");
  GamePlay& g = t.game();
  EXPECT_TRUE(g.ComputerPending());
  t.frames(1);
  t.h.platform.advanceClock(0.1);  // the computer's job starts
  t.frames(1);
  ASSERT_TRUE(g.ComputerThinking());
  // Five values, three frames apiece, give fifteen frames but three different texts. The repeated
  // 0 and 45 must add nothing to the list.
  for (int progress : {0, 0, 45, 45, 90}) {
    g.engine()->SharedContext()->progress = progress;
    t.frames(3);
  }
  *released = true;
  t.waitForComputer();
  t.frames(3);
  // "Black's Turn" is expected twice because the thinking texts came between. A text is dropped
  // when it equals the one just sent, not when it was sent at some earlier time.
  EXPECT_EQ(sent, (std::vector<std::string>{"Game Loaded", "Black's Turn", "Thinking 0%", "Thinking 45%",
                                            "Thinking 90%", "Black's Turn"}));
  t.open("MainMenu");
  t.frames(3);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), "");
  // The six texts above plus one empty one: the three frames in the menu must not send the
  // clearing again.
  EXPECT_EQ(sent.size(), 7u);
}

// Runs a wide and a narrow screen, in both views, since the second text has to find room beside or
// below the status line in all four.
TEST(StatusLine, WhoseTurnAndACheckStayInSightWhileAMessageShows) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{360, 640}}) {
    for (bool twoD : {false, true}) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + (twoD ? " 2D" : " 3D"));
      GameHarness t(width, height);
      t.store().setString("2Player", "True");
      t.store().setString("2D", twoD ? "True" : "False");
      t.store().setString("FEN", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
      t.open("MainScene");
      t.tapMove("a1", "a8");
      ASSERT_EQ(t.status(), "Black Check");
      EXPECT_EQ(t.game().SceneContent().TurnStateText->text, "");  // the status line says it itself
      t.tapButton("MenuButton");
      // Switching the view puts up a message that takes the status line, so the check has to move
      // to the second text. The message names the view switched to: starting in 2D gives "3D
      // Mode".
      t.tapButton("CameraButton");
      t.frames(1);
      EXPECT_EQ(t.status(), twoD ? "3D Mode" : "2D Mode");
      EXPECT_EQ(t.game().SceneContent().TurnStateText->text, "Black Check");
      const auto* mark = t.h.platform.lastFrame().findText("Black Check");
      ASSERT_NE(mark, nullptr);
      // On the screen and clear of the status line.
      host::Rect status = t.game().SceneContent().TurnText->pixelRect(),
                 turn = t.game().SceneContent().TurnStateText->pixelRect();
      // Either condition is enough. With a status line at x 100, y 10 and height 20, a turn text
      // starting at y 30 passes wherever it is in x, while one at y 29 must end at x 100 or
      // before.
      EXPECT_TRUE(turn.x + turn.width <= status.x || turn.y >= status.y + status.height);
      EXPECT_GE(turn.x, 0);
      EXPECT_LE(turn.x + turn.width, static_cast<float>(width));
    }
  }
}

TEST(PgnPanel, ShowsTheGameWithThePlayersNamesAndClosesAgain) {
  GameHarness t;
  // A stored side must not turn White into the computer when two people play.
  t.store().setString("Side", "Black");
  t.store().setString("2Player", "True");
  t.store().setString("FEN", Engine::StartFen);
  t.open("MainScene");
  t.tapMove("e2", "e4");
  t.tapButton("MenuButton");
  t.tapButton("PGNButton");
  ASSERT_TRUE(t.active("PNGMenu"));
  EXPECT_FALSE(t.active("Menu"));
  const std::string& pgn = t.game().PgnText();
  // Two players: both are people.
  EXPECT_NE(pgn.find("[White \"Player 1\"]"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("[Black \"Player 2\"]"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("e4"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("[Result \"*\"]"), std::string::npos) << pgn;
  t.frames(1);
  EXPECT_NE(t.h.platform.lastFrame().findTextContaining("Player 2"), nullptr);
  t.tapButton("ClosePNGButton");
  EXPECT_FALSE(t.active("PNGMenu"));
  EXPECT_EQ(t.h.platform.lastFrame().findTextContaining("Player 2"), nullptr);
}

TEST(PgnPanel, OneHumanAgainstTheComputerIsNamedSo) {
  GameHarness t;
  t.store().setString("Side", "Black");
  // Black, the human, is to move here, so the computer has no turn to take while the PGN is read.
  t.store().setString("FEN", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  t.open("MainScene");
  std::string pgn = t.game().GetPGNString();
  EXPECT_NE(pgn.find("[White \"Easy (" + std::to_string(opponent_catalogue::kEasyRating) + ")\"]"), std::string::npos)
      << pgn;
  EXPECT_NE(pgn.find("[Black \"Player\"]"), std::string::npos) << pgn;
}

TEST(PgnPanel, ATapThroughTheOpenPanelMovesNothing) {
  for (const char* square : {"e7", "a7"}) {  // under the text, and beside it on the a-file
    SCOPED_TRACE(square);
    GameHarness t;
    t.store().setString("2Player", "True");
    t.open("MainScene");
    t.tapMove("e2", "e4");
    t.tapButton("MenuButton");
    t.tapButton("PGNButton");
    ASSERT_TRUE(t.active("PNGMenu"));
    std::string before = t.fen();
    // The target keeps the file letter, so "e7" goes to "e5" and "a7" to "a5". Both are legal
    // replies to e2-e4, so a tap that leaked through would change the position.
    t.tapMove(square, std::string(1, square[0]) + "5");
    EXPECT_EQ(t.fen(), before);
    // A negative index means no square is selected: even the first tap must leave no trace on the
    // board.
    EXPECT_FALSE((t.game().SelectedSquare() >= 0));
    EXPECT_TRUE(t.active("PNGMenu"));
    t.tapButton("ClosePNGButton");
    // The same taps now succeed, which shows that the panel stopped them earlier and not a missed
    // square.
    t.tapMove(square, std::string(1, square[0]) + "5");  // closed, the board takes the move
    EXPECT_NE(t.fen(), before);
  }
}

TEST(PgnPanel, TheButtonsItLiesOverTakeNoTap) {
  GameHarness t;  // 1280 x 720: Undo and Hint stay in sight beside the open panel
  t.store().setString("2Player", "True");
  t.open("MainScene");
  t.tapMove("e2", "e4");
  t.tapButton("MenuButton");
  t.tapButton("PGNButton");
  for (const char* name : {"UndoButton", "HintButton"}) {
    host::Rect r = t.h.host->scene().find(name)->getComponent<host::ButtonWidget>()->pixelRect();
    // Taps the button's centre directly, where the panel must swallow the press.
    t.h.platform.tap({r.x + r.width / 2, r.y + r.height / 2});
    t.frames(2);
  }
  // Undo would have emptied the history, and a hint could have changed the status.
  EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 1u);
  EXPECT_EQ(t.status(), "Black's Turn");
  t.tapButton("ClosePNGButton");
  t.tapButton("UndoButton");  // closed, the button works
  EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 0u);
}

// The tag must hold the position the game began from, not the one after a1-a7.
TEST(PgnPanel, AContinuedGameNamesItsStartingPosition) {
  GameHarness t;
  const char* fen = "4k3/8/8/8/8/8/8/R3K3 w - - 0 1";
  t.store().setString("FEN", fen);
  t.store().setString("2Player", "True");
  t.open("MainScene");
  t.tapMove("a1", "a7");
  std::string pgn = t.game().GetPGNString();
  EXPECT_NE(pgn.find(std::string("[FEN \"").append(fen).append("\"]")), std::string::npos) << pgn;
}

}  // namespace

namespace {

TEST(PgnExport, NamesThePlayersAsTheyWere) {
  struct Case {
    // An empty level or name is not stored at all, so those cases run on the game's defaults.
    const char *side, *level, *name, *twoPlayers;
    std::string white, black;
  } cases[] = {
      {"White", "1", "", "False", "Player",
       std::string(Opponent::Level(1)->Name) + " (" + std::to_string(Opponent::Level(1)->Rating) + ")"},
      {"Black", "", "  Ann  ", "False", "Easy (" + std::to_string(opponent_catalogue::kEasyRating) + ")", "Ann"},
      {"White", "", "Ann", "True", "Ann", "Player 2"},
      {"White", "", "", "True", "Player 1", "Player 2"},
  };
  for (const Case& c : cases) {
    chess_testing::GameHarness t;
    t.store().setString("Side", c.side);
    t.store().setString("2Player", c.twoPlayers);
    if (*c.level != '\0') t.store().setString("Level", c.level);
    if (*c.name != '\0') t.store().setString("PlayerName", c.name);
    t.store().setString("FEN", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    t.open("MainScene");
    const std::string pgn = t.game().ExportPGN();
    // The tags must stand on adjacent lines, White first. For the second case the human has Black,
    // so White is the computer at its default level and "  Ann  " appears as "Ann", without the
    // spaces.
    EXPECT_NE(pgn.find("[White \"" + c.white + "\"]\n[Black \"" + c.black + "\"]\n"), std::string::npos) << pgn;
  }
}

}  // namespace
