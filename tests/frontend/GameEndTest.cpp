// The end of a game as a player meets it: the board refuses moves, the end
// panel says why and offers the ways on.
#include <string>
#include <utility>
#include <vector>

#include "GameLibrary.h"
#include "GameScreenLayout.h"
#include "GameTestSupport.h"
#include "host/widgets/ImageWidget.h"

namespace {

using chess_testing::GameHarness;
using Moves = std::vector<std::pair<const char*, const char*>>;

// The position after 1. Nf3 comes for the third time.
const Moves kRepetition = {{"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}, {"g1", "f3"},
                           {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}, {"g1", "f3"}};
// The shortest mate: the queen on h4 mates White on the fourth half-move, so White is to move in
// the final position.
const Moves kFoolsMate = {{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}};

// Taps the moves for both sides, so against the computer it suits only a single move. The extra
// frame lets the screen take in the last move before it is checked.
void Play(GameHarness& t, const Moves& moves) {
  for (auto [from, to] : moves) t.tapMove(from, to);
  t.frames(1);
}

TEST(EndOfGame, EachEndingOpensThePanelWithItsReasonAndTheStatusKeepsTheResult) {
  struct Case {
    const char* fen;
    Moves moves;
    const char* reason;
    const char* status;
  };
  // Each position is one move from its end, apart from the two lines played from the start. Qc7
  // takes a7, b7 and b8 from the king on a8 without giving check, hence stalemate. Kxd2 removes
  // the last pawn and leaves two bare kings.
  const Case cases[] = {
      {Engine::StartFen, kFoolsMate, "Black wins by checkmate", "Black Wins"},
      {"k7/8/1K6/8/8/8/8/7R w - - 0 1", {{"h1", "h8"}}, "White wins by checkmate", "White Wins"},
      {"k7/8/8/2Q5/8/8/8/K7 w - - 0 1", {{"c5", "c7"}}, "Stalemate", "Tie"},
      {Engine::StartFen, kRepetition, "Draw by threefold repetition", "Tie"},
      {"4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", {{"e1", "d2"}}, "Draw: insufficient material", "Tie"},
      // Black's 50th move without a capture or a pawn move (the engine's counter is the FEN's).
      {"4k3/8/8/8/8/8/8/R3K3 b - - 49 60", {{"e8", "d7"}}, "Draw by the fifty-move rule", "Tie"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    GameHarness t;
    t.store().setString("FEN", c.fen);
    // With two players both sides are moved by taps; otherwise the computer would answer White's
    // first move.
    t.store().setString("2Player", "True");
    t.open("MainScene");
    Play(t, c.moves);
    EXPECT_TRUE(t.active("EndPanel"));
    EXPECT_TRUE(t.game().GameOver());
    EXPECT_EQ(t.game().SceneContent().EndText->text, c.reason);
    // The widget may hold the text without showing it, so the drawn frame is searched too.
    EXPECT_NE(t.h.platform.lastFrame().findText(c.reason), nullptr);
    EXPECT_EQ(t.status(), c.status);
  }
}

TEST(EndOfGame, AfterARepetitionTheBoardRefusesPlayAndTheGameTextEndsWithTheResult) {
  GameHarness t;
  t.store().setString("2Player", "True");
  t.open("MainScene");
  Play(t, kRepetition);
  ASSERT_TRUE(t.active("EndPanel"));
  EXPECT_EQ(t.game().SceneContent().EndText->text, "Draw by threefold repetition");
  std::string drawn = t.fen();
  // The panel is closed first, so what refuses the taps is the finished game and not a panel lying
  // over the squares.
  t.tapButton("ShowBoardButton");
  EXPECT_FALSE(t.active("EndPanel"));
  // Black is to move after the ninth half-move, so e7-e5 would be legal if the game went on. The
  // tap for White covers the other side.
  t.tapMove("e7", "e5");
  t.tapMove("e2", "e4");
  EXPECT_EQ(t.fen(), drawn);
  // A refused tap must not even leave a piece selected.
  EXPECT_FALSE((t.game().SelectedSquare() >= 0));
  EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), kRepetition.size());
  // The menu and the game text still work on the finished board.
  t.tapButton("MenuButton");
  t.tapButton("PGNButton");
  const std::string& pgn = t.game().PgnText();
  EXPECT_NE(pgn.find("[Result \"1/2-1/2\"]"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("5. Nf3 "), std::string::npos) << pgn;
  // The search gives the index of the last character that is not blank. The result has seven
  // characters, so it begins six before that one.
  EXPECT_EQ(pgn.substr(pgn.find_last_not_of(" \r\n") - 6, 7), "1/2-1/2") << pgn;
  // Had the refused e7-e5 been recorded after all, it would show up in the game text.
  EXPECT_EQ(pgn.find("e5"), std::string::npos) << pgn;
}

TEST(EndOfGame, TheComputerIsNotStartedAfterTheHumansMoveDrawsOrMates) {
  // One position is drawn by the player's move and the other is mate, since either ending must
  // keep the computer from being started.
  for (const char* fen : {"4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", "k7/8/1K6/8/8/8/8/7R w - - 0 1"}) {
    SCOPED_TRACE(fen);
    GameHarness t;
    t.store().setString("FEN", fen);
    t.open("MainScene");
    // The first character of the position picks the move: '4' is the king taking on d2, 'k' the
    // rook mating on h8.
    t.tapMove(fen[0] == '4' ? "e1" : "h1", fen[0] == '4' ? "d2" : "h8");
    t.frames(12);  // past the computer's 0.1 s wait
    EXPECT_TRUE(t.active("EndPanel"));
    EXPECT_FALSE(t.game().ComputerPending());
    EXPECT_EQ(t.sounds(), 1u) << "the player's move alone: no computer's move has ended";
    EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 1u);
    EXPECT_EQ(t.store().getString("FEN"), t.fen());  // the final position is kept
  }
}

TEST(EndOfGame, TheComputersMateOpensThePanel) {
  GameHarness t;
  t.store().setString("FEN", "3r3k/8/8/8/8/8/P4PPP/6K1 w - - 0 1");
  t.open("MainScene");
  // A move that does nothing about the back rank: White's king stays shut in behind its own pawns
  // on f2, g2 and h2.
  t.tapMove("a2", "a3");
  t.waitForComputer();  // Rd1 mates on the back rank
  // WhiteMate means that White is the side mated, not the side that mates.
  EXPECT_TRUE(t.game().engine()->GetBoard().WhiteMate);
  EXPECT_TRUE(t.active("EndPanel"));
  EXPECT_EQ(t.game().SceneContent().EndText->text, "Black wins by checkmate");
  EXPECT_EQ(t.status(), "Black Wins");
}

TEST(EndOfGame, NewGameAndPlayTheOtherSideKeepTheLevelViewAndPlayers) {
  struct Case {
    const char* button;
    ChessPieceColor human;
  };
  // The first button keeps the player's side and the second swaps it; everything else checked
  // below must be the same for both.
  for (Case c : {Case{"EndNewGameButton", ChessPieceColor::White}, Case{"OtherSideButton", ChessPieceColor::Black}}) {
    SCOPED_TRACE(c.button);
    GameHarness t;
    // These three settings are checked again after the new game has started, to see that it did
    // not fall back to others.
    t.store().setString("2Player", "True");
    t.store().setString("2D", "True");
    t.store().setString("Easy", "False");
    t.open("MainScene");
    Play(t, kFoolsMate);
    t.tapButton(c.button);
    GamePlay& g = t.game();
    EXPECT_FALSE(t.active("EndPanel"));
    EXPECT_FALSE(g.GameOver());
    EXPECT_EQ(t.fen(), Engine::StartFen);
    EXPECT_EQ(g.engine()->HumanPlayer, c.human);
    // This is the engine's own mark of a game for two players, set from "2Player".
    EXPECT_TRUE(g.engine()->TrainingMode);
    EXPECT_TRUE(g.TwoDMode());
    // The search depth that goes with "Easy" being "False".
    EXPECT_EQ(g.engine()->PlyDepthSearched, 5);
    // The flat view has a camera for each side, so changing sides must also turn the board round.
    EXPECT_EQ(t.h.host->activeCamera(),
              c.human == ChessPieceColor::Black ? g.SceneContent().Camera2dBlack : g.SceneContent().Camera2dWhite);
    EXPECT_EQ(t.store().getString("Side"), c.human == ChessPieceColor::Black ? "Black" : "White");
    // White opens by a tap in both cases, even where the player now has Black, because no computer
    // plays here.
    t.tapMove("e2", "e4");  // the board plays again
    EXPECT_EQ(g.engine()->GetMoveHistory().size(), 1u);
  }
}

TEST(EndOfGame, PlayTheOtherSideAgainstTheComputerLetsItOpen) {
  GameHarness t;
  t.store().setString("FEN", "k7/8/1K6/8/8/8/8/7R w - - 0 1");
  t.open("MainScene");
  t.tapMove("h1", "h8");
  ASSERT_TRUE(t.active("EndPanel"));
  t.tapButton("OtherSideButton");
  // The player had White and now has Black, so the new game begins with the computer's move. One
  // half-move in the history shows that the mated game was not carried on.
  t.waitForComputer();
  EXPECT_EQ(t.game().engine()->HumanPlayer, ChessPieceColor::Black);
  EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 1u);
  EXPECT_EQ(t.game().engine()->GetBoard().WhoseMove, ChessPieceColor::Black);
}

TEST(EndOfGame, MainMenuKeepsTheFinishedGameAndContinueShowsItsResult) {
  GameHarness t;
  t.store().setString("2Player", "True");
  t.open("MainScene");
  Play(t, kFoolsMate);
  // Taken while the game screen is still there; after the tap below the position can be had only
  // from the store.
  std::string mated = t.fen();
  t.tapButton("EndMainMenuButton");
  // The change of scene needs frames to take effect after the tap.
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "MainMenu");
  EXPECT_EQ(t.store().getString("FEN"), mated);
  t.tapButton("LoadButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.fen(), mated);
  EXPECT_TRUE(t.active("EndPanel"));
  EXPECT_EQ(t.game().SceneContent().EndText->text, "Black wins by checkmate");
  t.tapButton("ShowBoardButton");
  t.tapMove("a2", "a3");
  EXPECT_EQ(t.fen(), mated);
}

TEST(EndOfGame, TheMenuTakesThePanelsPlaceAndTheBackKeyClosesPanelsBeforeLeaving) {
  GameHarness t;
  t.store().setString("2Player", "True");
  t.open("MainScene");
  Play(t, kFoolsMate);
  // Opening the menu closes the end panel instead of covering it. One press of the back key
  // therefore leaves no panel open, and the next one leaves the game.
  t.tapButton("MenuButton");
  EXPECT_TRUE(t.active("Menu"));
  EXPECT_FALSE(t.active("EndPanel"));
  // The key is held for three frames, yet must count as one press: if each frame counted, the
  // first call would close the menu and go on to the main menu.
  auto back = [&] {
    t.h.platform.pressKey(host::Key::Escape);
    t.frames(3);
    t.h.platform.releaseKey(host::Key::Escape);
    t.frames(2);
  };
  back();
  EXPECT_FALSE(t.active("Menu"));
  EXPECT_EQ(t.sceneName(), "MainScene");
  back();
  EXPECT_EQ(t.sceneName(), "MainMenu");
}

}  // namespace

TEST(EndOfGame, AFinishedGameGoesToTheLibraryOnceWithItsOpponentAndResult) {
  GameHarness t;
  t.store().setString("2Player", "True");
  t.open("MainScene");
  Play(t, kFoolsMate);
  ASSERT_TRUE(t.active("EndPanel"));
  // The finished game seen again (Continue after a restart) is not kept twice.
  t.open("MainMenu");
  t.open("MainScene");
  t.frames(2);
  // A new GameLibrary on the same store, so the check sees what was stored and not what the game
  // screen holds in memory.
  const auto games = GameLibrary(t.store()).Games();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].Result, "0-1");
  EXPECT_EQ(games[0].Opponent, "Two players");
  // Moves are kept as from and to squares, not in the notation of the game text, and Plies counts
  // half-moves.
  EXPECT_EQ(games[0].Moves, "f2f3 e7e5 g2g4 d8h4");
  EXPECT_EQ(games[0].Plies, 4);
  // The date depends on the day of the run, so only its length can be checked.
  EXPECT_EQ(games[0].Date.size(), 10u);
}

TEST(EndOfGame, AResignedGameGoesToTheLibraryWithItsResult) {
  GameHarness t;
  t.store().setString("2Player", "True");
  t.open("MainScene");
  // After a single move Black is to move. With two players it is the side to move that resigns, so
  // White gets the win.
  Play(t, {{"e2", "e4"}});
  t.tapButton("MenuButton");
  // Resigning asks for confirmation first; the game ends only with the Yes that follows.
  t.tapButton("ResignButton");
  t.tapButton("ConfirmYesButton");
  ASSERT_TRUE(t.game().GameOver());
  const auto games = GameLibrary(t.store()).Games();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].Result, "1-0") << "Black, to move, resigned";
  EXPECT_EQ(games[0].Moves, "e2e4");
}

namespace {

// The card that reports the end lies beside or below the board, never over it
// nor over the game's own buttons, with its buttons inside it, apart and each
// tall enough for a finger, also with the next opponent offered on a short phone.
TEST(EndOfGame, TheEndCardLeavesTheFinalPositionInView) {
  // Upright and sideways screens from small phones to larger sizes, each in both views, as the
  // place left beside or below the board differs with them.
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{780, 1688}, std::pair{1688, 780}, std::pair{720, 1280},
                               std::pair{375, 667}, std::pair{750, 1334}, std::pair{844, 390}, std::pair{320, 568}}) {
    for (bool twoD : {true, false}) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + (twoD ? " 2D" : " 3D"));
      GameHarness t(width, height);
      t.store().setString("FEN", "k7/8/1K6/8/8/8/8/7R w - - 0 1");
      t.store().setString("2Player", "True");
      t.store().setString("2D", twoD ? "True" : "False");
      t.open("MainScene");
      Play(t, {{"h1", "h8"}});
      t.frames(2);
      ASSERT_TRUE(t.active("EndPanel"));
      // The button is switched on by hand because this game makes no offer. The frame after it
      // lets the card be laid out again before its size is read.
      t.h.host->scene().find("OfferButton")->setActive(true);  // the most the card ever holds
      t.frames(1);
      const GameLayout layout = t.game().SceneContent().Layout->Current();
      const host::Rect board = layout.board;
      const host::Rect card = t.h.host->scene().find("EndPanel")->getComponent<host::ImageWidget>()->pixelRect();
      // Two rectangles are apart if they are clear of each other along at least one axis. Half a
      // pixel of overlap is let through for rounding: an edge at 100.4 still clears one at 100.
      auto apart = [](const host::Rect& a, const host::Rect& b) {
        return a.x >= b.right() - 0.5f || a.right() <= b.x + 0.5f || a.y >= b.bottom() - 0.5f ||
               a.bottom() <= b.y + 0.5f;
      };
      EXPECT_TRUE(apart(card, board)) << "card " << card.x << "," << card.y << " " << card.width << "x" << card.height;
      for (const host::Rect& free : {layout.undoButton, layout.hintButton, layout.menuButton})
        EXPECT_TRUE(apart(card, free)) << "the game's buttons stay free to tap";
      // A card of no width could pass the checks for overlap without being there to see.
      EXPECT_GT(card.width, 0);
      // Holds the buttons already checked. Each new one is compared with those before it, so a
      // pair is tested once and no button against itself.
      std::vector<host::Rect> buttons;
      for (const char* name : {"EndText", "EndNewGameButton", "OtherSideButton", "EndReviewButton", "ShowBoardButton",
                               "EndMainMenuButton", "OfferButton"}) {
        host::GameObject* object = t.h.host->scene().find(name);
        ASSERT_NE(object, nullptr) << name;
        const host::Widget* widget = object->getComponent<host::ButtonWidget>();
        // EndText is a plain text and not a button, so its rectangle comes from the other widget
        // type.
        if (widget == nullptr) widget = object->getComponent<host::TextWidget>();
        ASSERT_NE(widget, nullptr) << name;
        const host::Rect r = widget->pixelRect();
        EXPECT_TRUE(r.x >= card.x - 0.5f && r.right() <= card.right() + 0.5f && r.y >= card.y - 0.5f &&
                    r.bottom() <= card.bottom() + 0.5f)
            << name << " leaves the card";
        EXPECT_LE(r.bottom(), static_cast<float>(height) + 0.5f) << name;
        // The text has to lie inside the card too, but the finger height and the check for overlap
        // concern buttons alone.
        if (object->getComponent<host::ButtonWidget>() == nullptr) continue;
        // The card may shrink its buttons to fit, down to 70 percent of the layout's usual height:
        // 42 pixels where that is 60.
        EXPECT_GE(r.height, 0.7f * layout.buttonHeight) << name << " is too low for a finger";
        for (const host::Rect& other : buttons) EXPECT_TRUE(apart(r, other)) << name << " overlaps another button";
        buttons.push_back(r);
      }
      // The reason must still be drawn with the extra button taking up room.
      EXPECT_NE(t.h.platform.lastFrame().findText("White wins by checkmate"), nullptr);
    }
  }
}

}  // namespace
