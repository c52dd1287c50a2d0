/*
 * Plays the game screen through taps and keys, then checks the position, labels, marks, sounds and
 * stored settings that result. Each test has its own harness and writes its settings before
 * opening the scene, because side, view, players and level are read from the store at that point.
 * Input takes effect only as frames run, and a computer's move comes from a worker, so the tests
 * wait for it before they look. Squares are numbered along the rows from a8 as 0 to h1 as 63, and
 * the names of the pieces, targets and marks follow that number.
 */
#include "GameTestSupport.h"
#include "host/Renderers.h"

namespace {

using chess_testing::GameHarness;
using chess_testing::mark;
using chess_testing::piece;
using chess_testing::target;

// A missing object, an object without a renderer and a disabled renderer all give false. An
// EXPECT_FALSE on a misspelt name would therefore pass without testing anything.
bool shown(GameHarness& t, const std::string& object) {
  auto* o = t.h.host->scene().find(object);
  auto* r = o != nullptr ? o->getComponent<host::Renderer>() : nullptr;
  return r != nullptr && r->enabled();
}

TEST(GameStartUp, AnEmptyStoreStartsANewGameForWhiteIn3DAtTheEasyLevel) {
  GameHarness t;
  t.open("MainScene");
  GamePlay& g = t.game();
  EXPECT_EQ(t.status(), "3D Mode");
  // The button names the view it switches to, while the status line names the view in use, so the
  // two differ.
  EXPECT_EQ(g.SceneContent().CameraText->text, "2D Mode");
  EXPECT_EQ(g.SceneContent().DifficultyText->text, "Easy Mode");
  // Depth 3 is the Easy level; the Hard level is 5.
  EXPECT_EQ(g.engine()->PlyDepthSearched, 3);
  EXPECT_EQ(g.engine()->HumanPlayer, ChessPieceColor::White);
  EXPECT_FALSE(g.engine()->TrainingMode);
  EXPECT_EQ(t.h.host->activeCamera(), g.SceneContent().Camera3dWhite);
  EXPECT_TRUE(t.active("Table"));
  EXPECT_EQ(t.fen(), Engine::StartFen);
  int pieces = 0;
  // A bool adds 0 or 1, so the sum is the number of squares with a visible piece, 32 at the start.
  for (int i = 0; i < 64; ++i) pieces += shown(t, piece(i));
  EXPECT_EQ(pieces, 32);
  // 60 is row 7, column 4, which is e1 with White's king. In 3D a piece is drawn with a mesh and a
  // material, in 2D with a sprite.
  EXPECT_EQ(t.h.platform.lastFrame().findObject("p60")->mesh, "king");
  EXPECT_EQ(t.h.platform.lastFrame().findObject("p60")->material, "WhitePieces");
  EXPECT_FALSE(g.ComputerPending());
}

TEST(GameStartUp, AStoredGameIsContinuedWithItsSideViewPlayersAndLevel) {
  GameHarness t;
  t.store().setString("FEN", "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
  t.store().setString("2D", "True");
  t.store().setString("2Player", "True");
  t.store().setString("Easy", "False");
  t.open("MainScene");
  GamePlay& g = t.game();
  EXPECT_EQ(t.status(), "Game Loaded");
  EXPECT_TRUE(g.TwoDMode());
  // TrainingMode is the engine's flag for two players, here set from the stored "2Player".
  EXPECT_TRUE(g.engine()->TrainingMode);
  EXPECT_EQ(g.engine()->PlyDepthSearched, 5);
  EXPECT_EQ(g.SceneContent().DifficultyText->text, "Hard Mode");
  EXPECT_EQ(g.SceneContent().PlayerText->text, "2 Players");  // every label reads the game's state
  EXPECT_EQ(g.SceneContent().CameraText->text, "3D Mode");
  EXPECT_EQ(g.SceneContent().SoundText->text, "Sound On");
  EXPECT_EQ(t.h.host->activeCamera(), g.SceneContent().Camera2dWhite);
  EXPECT_FALSE(t.active("Table"));
  // 36 is row 4, column 4, which is e4, and 28 is row 3, column 4, which is e5: the two pawns that
  // have moved in the stored position.
  EXPECT_EQ(t.h.platform.lastFrame().findObject("p36")->sprite, "WhitePawn");
  EXPECT_EQ(t.h.platform.lastFrame().findObject("p28")->sprite, "BlackPawn");
}

TEST(GameStartUp, AStoredPositionTheEngineRefusesStartsANewGameAndKeepsTheTextUntilTheNextSave) {
  GameHarness t;
  t.store().setString("FEN", "this is no position");
  // The other settings must still count when the position is refused, so the new game gives the
  // player Black.
  t.store().setString("Side", "Black");
  t.store().setString("2Player", "True");
  t.open("MainScene");
  EXPECT_EQ(t.status(), "New Game");
  EXPECT_EQ(t.fen(), Engine::StartFen);
  EXPECT_EQ(t.game().engine()->HumanPlayer, ChessPieceColor::Black);
  // Starting the new game must not write over the refused text; the first move made is what
  // replaces it.
  EXPECT_EQ(t.store().getString("FEN"), "this is no position");
  t.tapMove("e2", "e4");  // two players: White's move by tap, then the save
  EXPECT_EQ(t.store().getString("FEN"), t.fen());
}

// The keyboard alone makes a whole move: the first key shows the cursor on the
// king's pawn, the arrows move it as the board is shown (turned round when the
// player is Black), Enter picks up and Space puts down.
TEST(Keyboard, TheArrowsMoveACursorAndEnterOrSpaceMakeTheMove) {
  struct Case {
    const char* side;
    const char* moved;  // the position's first field after the move
  };
  // The expected placement for Black includes the computer's e4 as well as the player's e5, while
  // White's shows e4 alone.
  for (Case c : {Case{"White", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR"},
                 Case{"Black", "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR"}}) {
    SCOPED_TRACE(c.side);
    GameHarness t;
    t.store().setString("Side", c.side);
    t.store().setString("Easy", "True");
    t.open("MainScene");
    if (std::string(c.side) == "Black") t.waitForComputer();  // the computer opens, from the book: e4
    // The pieces must have come to rest before the keys are pressed.
    t.waitForMotion();
    auto key = [&t](host::Key k) {
      t.h.platform.pressKey(k);
      t.h.platform.releaseKey(k);
      t.frames(1);
    };
    key(host::Key::Up);  // shows the cursor, moves nothing
    EXPECT_FALSE((t.game().SelectedSquare() >= 0));
    // Left and then Right must end where they began, on the e-file, whichever way round the board
    // is shown.
    key(host::Key::Left);
    key(host::Key::Right);
    key(host::Key::Return);
    GamePlay& g = t.game();
    ASSERT_TRUE((g.SelectedSquare() >= 0));
    // The square's number does not turn with the view, so column 4 is the e-file for both colours:
    // e2 is 52 and e7 is 12.
    EXPECT_EQ(g.SelectedSquare() % 8, 4);  // the e-pawn of the player's side
    // Up means away from the player: two steps go from e2 to e4 for White, and from e7 to e5 for
    // Black.
    key(host::Key::Up);
    key(host::Key::Up);
    key(host::Key::Space);
    // Only the placement of the pieces is compared; the side to move, castling, en passant and the
    // counters are cut off at the first space.
    EXPECT_EQ(t.fen().substr(0, t.fen().find(' ')), c.moved);
  }
}

TEST(Selection, TappingThePieceAgainPutsItBackAndAnotherOwnPieceTakesTheSelection) {
  GameHarness t;
  t.open("MainScene");
  GamePlay& g = t.game();
  t.tapSquare("e2");
  ASSERT_TRUE((g.SelectedSquare() >= 0));
  EXPECT_EQ(g.SelectedSquare() % 8, 4);
  // Rows count from Black's side, so the second rank is row 6: e2 is 6 * 8 + 4 = 52.
  EXPECT_EQ(g.SelectedSquare() / 8, 6);
  EXPECT_TRUE(shown(t, "squareSelected"));
  // The legal targets are marked: e3 and e4.
  EXPECT_TRUE(shown(t, target(GameHarness::square("e3"))));
  EXPECT_TRUE(shown(t, target(GameHarness::square("e4"))));
  EXPECT_FALSE(shown(t, target(GameHarness::square("e5"))));
  t.tapSquare("e2");
  EXPECT_FALSE((g.SelectedSquare() >= 0));
  t.tapSquare("e2");
  // Tapping another of the player's own pieces moves the selection there at once, without a tap to
  // put the first one back.
  t.tapSquare("d2");
  EXPECT_TRUE((g.SelectedSquare() >= 0));
  EXPECT_EQ(g.SelectedSquare() % 8, 3);
  EXPECT_TRUE(t.h.host->log().contains("Fiixxxxx"));
  EXPECT_EQ(t.fen(), Engine::StartFen);
}

TEST(Selection, AMouseOverASquareShowsTheHoverNotTheSelectionAndALiftedFingerLeavesNoMark) {
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch" : "mouse");
    GameHarness t;
    t.open("MainScene");
    host::Vec2 e2 = t.squarePoint(GameHarness::square("e2"));
    // Two taps on the same square leave nothing selected, so a mark still shown afterwards can
    // only come from the pointer.
    for (int tap = 0; tap < 2; ++tap) {  // picked up and put back
      t.h.platform.tap(e2, touch);
      t.frames(1);
    }
    t.frames(2);
    ASSERT_FALSE((t.game().SelectedSquare() >= 0));
    EXPECT_FALSE(shown(t, "squareSelected"));
    // A mouse still rests on e2 after its click, so the hover stays. A lifted finger is nowhere,
    // so no mark may remain.
    EXPECT_EQ(shown(t, "squareRollover"), !touch);
    t.h.platform.movePointer({1, 1});  // off the board
    t.frames(1);
    EXPECT_FALSE(shown(t, "squareRollover"));
    t.h.platform.tap(e2, touch);  // the next tap still picks the piece up
    t.frames(1);
    EXPECT_TRUE((t.game().SelectedSquare() >= 0));
    EXPECT_TRUE(shown(t, "squareSelected"));
  }
}

TEST(Selection, EmptySquaresAndTheOtherSidesPiecesAreNotPickedUp) {
  GameHarness t;
  t.open("MainScene");
  // e4 is empty and e7 holds a piece of the other side, the two reasons for a tap to pick nothing
  // up.
  for (const char* square : {"e4", "e7"}) {
    t.tapSquare(square);
    EXPECT_FALSE((t.game().SelectedSquare() >= 0)) << square;
  }
}

TEST(RefusedMoves, AnIllegalTargetOrAMoveIntoCheckIsRefusedWithItsReason) {
  struct Case {
    const char* fen;
    const char* from;
    const char* to;
    const char* why;
  };
  const Case cases[] = {
      {Engine::StartFen, "e2", "e5", "That piece cannot move there"},
      {"4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "e2", "d3", "Your king would be in check"},  // the bishop is pinned
  };
  for (const Case& c : cases) {
    GameHarness t;
    t.store().setString("FEN", c.fen);
    t.open("MainScene");
    // Noted before the move, because a refusal must add no move sound.
    std::size_t sounds = t.sounds();
    std::string before = t.fen();
    t.tapMove(c.from, c.to);
    EXPECT_EQ(t.fen(), before) << c.fen;
    EXPECT_EQ(t.sounds(), sounds) << c.fen;
    // A refused move also drops the selection, so the next tap starts afresh. The computer must
    // not be set off either, since nothing was played.
    EXPECT_FALSE((t.game().SelectedSquare() >= 0)) << c.fen;
    EXPECT_FALSE(t.game().ComputerPending()) << c.fen;
    // In the second case d3 is a normal bishop step, but it opens the e-file between the rook on
    // e7 and the king on e1. The reason given is therefore the check and not the way the piece
    // moves.
    EXPECT_EQ(t.status(), c.why) << c.fen;
  }
}

TEST(Promotion, TheChooserOpensForALegalPromotionAndRefusesBoardTaps) {
  GameHarness t;
  t.store().setString("FEN", "k7/4P3/8/8/8/8/8/4K3 w - - 0 1");
  // With two players no reply follows the promotion, so the squares can be checked as the move
  // left them.
  t.store().setString("2Player", "True");
  t.open("MainScene");
  GamePlay& g = t.game();
  t.tapMove("e7", "e8");
  ASSERT_TRUE(t.active("PromoteImage"));
  EXPECT_TRUE(t.active("PromoCancel"));
  // Board taps while the chooser is open (e1 lies outside it) change nothing... and cancel it.
  t.tapSquare("e1");
  EXPECT_FALSE(t.active("PromoteImage"));
  EXPECT_EQ(g.engine()->GetPieceTypeAt(static_cast<std::uint8_t>(GameHarness::square("e1"))), ChessPieceType::King);
  EXPECT_FALSE((g.SelectedSquare() >= 0));
  t.tapMove("e7", "e8");
  ASSERT_TRUE(t.active("PromoteImage"));
  t.tapButton("PromoKnight");
  EXPECT_FALSE(t.active("PromoteImage"));
  EXPECT_EQ(g.engine()->GetPieceTypeAt(static_cast<std::uint8_t>(GameHarness::square("e8"))), ChessPieceType::Knight);
  // The pawn must be gone from e7, as the knight replaces it and does not join it.
  EXPECT_EQ(g.engine()->GetPieceTypeAt(static_cast<std::uint8_t>(GameHarness::square("e7"))), ChessPieceType::None);
  EXPECT_EQ(g.engine()->GetPieceTypeAt(static_cast<std::uint8_t>(GameHarness::square("e1"))), ChessPieceType::King);
}

TEST(Promotion, APawnWithoutALegalPromotionOpensNoChooserAndTheBoardPlaysOn) {
  struct Case {
    const char* fen;
    const char* to;
    const char* why;
    const char* kingFrom;
    const char* kingTo;
  };
  // The pawn is stopped in three ways: its path is blocked, the square is out of its reach, or it
  // is pinned. In the third case taking on d8 looks like a normal capture, but leaving the e-file
  // would open White's king on e1 to the rook on e8.
  const Case cases[] = {
      {"k3r3/4P3/8/8/8/8/8/K7 w - - 0 1", "e8", "blocked, nothing to take", "a1", "b1"},
      {"k3r3/4P3/8/8/8/8/8/K7 w - - 0 1", "h1", "a square no pawn reaches", "a1", "b1"},
      {"k2rr3/4P3/8/8/8/8/8/4K3 w - - 0 1", "d8", "pinned by the rook on e8", "e1", "f1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    GameHarness t;
    t.store().setString("FEN", c.fen);
    t.store().setString("2Player", "True");
    t.open("MainScene");
    GamePlay& g = t.game();
    std::string before = t.fen();
    t.tapMove("e7", c.to);
    EXPECT_FALSE(t.active("PromoteImage"));
    EXPECT_FALSE((g.SelectedSquare() >= 0));  // refused like any other move: the pawn is put back
    EXPECT_EQ(t.fen(), before);
    // The board is not stuck: the king moves.
    t.tapMove(c.kingFrom, c.kingTo);
    // A legal king move must still change the position. This would fail if the game were left
    // waiting for a choice that no chooser offers.
    EXPECT_NE(t.fen(), before);
  }
}

TEST(Promotion, TheChooserCancelledByItsButtonTheBackKeyOrATapOutsideLeavesThePawn) {
  for (const char* way : {"button", "back key", "tap outside"}) {
    SCOPED_TRACE(way);
    GameHarness t;
    t.store().setString("FEN", "k7/4P3/8/8/8/8/8/4K3 w - - 0 1");
    t.store().setString("2Player", "True");
    t.open("MainScene");
    GamePlay& g = t.game();
    std::string before = t.fen();
    t.tapMove("e7", "e8");
    ASSERT_TRUE(t.active("PromoteImage"));
    // The way is turned into a std::string because comparing two const char* values would compare
    // addresses, not letters.
    if (std::string(way) == "button") {
      t.tapButton("PromoCancel");
    } else if (std::string(way) == "back key") {
      t.h.platform.pressKey(host::Key::Escape);
      // The key is held for two frames and then let go for two, so both the press and the release
      // are seen by the game.
      t.frames(2);
      t.h.platform.releaseKey(host::Key::Escape);
      t.frames(2);
    } else {
      t.tapSquare("a1");
    }
    EXPECT_FALSE(t.active("PromoteImage"));
    EXPECT_EQ(t.sceneName(), "MainScene");  // the back key closed the chooser, not the game
    EXPECT_EQ(t.fen(), before);
    EXPECT_FALSE((g.SelectedSquare() >= 0));
    // Opening and cancelling the chooser is not a move, so no sound may have been played since the
    // scene opened.
    EXPECT_EQ(t.sounds(), 0u);
    t.tapMove("e7", "e8");  // and the promotion can still be made
    ASSERT_TRUE(t.active("PromoteImage"));
    t.tapButton("PromoQueen");
    EXPECT_EQ(g.engine()->GetPieceTypeAt(static_cast<std::uint8_t>(GameHarness::square("e8"))), ChessPieceType::Queen);
  }
}

TEST(TwoPlayers, BothColoursMoveByTapsWithoutAJobAndEveryMoveIsSaved) {
  GameHarness t;
  t.store().setString("2Player", "True");
  t.open("MainScene");
  t.tapMove("e2", "e4");
  EXPECT_EQ(t.store().getString("FEN"), t.fen());
  t.tapMove("e7", "e5");
  // Twenty frames give a computer's move time to start if one had been wrongly set off; the
  // position checked next would then differ.
  t.frames(20);
  EXPECT_EQ(t.fen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
  EXPECT_EQ(t.store().getString("FEN"), t.fen());
  EXPECT_EQ(t.store().getString("2Player"), "True");
  EXPECT_TRUE(t.game().PlayedSound()) << "no computer's move";
  // One sound for each of the two moves.
  EXPECT_EQ(t.sounds(), 2u);
  // The last move's squares are marked.
  EXPECT_TRUE(shown(t, mark(GameHarness::square("e7"))));
  EXPECT_TRUE(shown(t, mark(GameHarness::square("e5"))));
}

TEST(Menu, DifficultyAlternatesBetweenTheTwoLevelsAndDeeperLevelsOnlyCloseTheMenu) {
  GameHarness t;
  t.open("MainScene");
  GamePlay& g = t.game();
  t.tapButton("MenuButton");
  ASSERT_TRUE(t.active("Menu"));
  // This tap would normally pick up the pawn on a2, so the missing selection shows that the open
  // menu holds back the board.
  t.tapSquare("a2");  // refused while the menu is open (a2 lies beside the panel)
  EXPECT_FALSE((g.SelectedSquare() >= 0));
  t.tapButton("DifficultyButton");
  EXPECT_FALSE(t.active("Menu"));
  EXPECT_EQ(g.engine()->PlyDepthSearched, 5);
  EXPECT_EQ(g.SceneContent().DifficultyText->text, "Hard Mode");
  EXPECT_EQ(t.status(), "Hard Mode");
  t.tapButton("MenuButton");
  t.tapButton("DifficultyButton");
  // From 5 the button goes back to 3, and the status line names the level now in force.
  EXPECT_EQ(g.engine()->PlyDepthSearched, 3);
  EXPECT_EQ(t.status(), "Easy Mode");
  // The game never sets depth 6 itself: the test writes it, as another front end could.
  const_cast<Engine&>(*g.engine()).PlyDepthSearched = 6;
  t.tapButton("MenuButton");
  t.tapButton("DifficultyButton");
  // Any depth other than 3 or 5 must survive the button, which here does no more than close the
  // menu.
  EXPECT_EQ(g.engine()->PlyDepthSearched, 6);
  EXPECT_FALSE(t.active("Menu"));
}

TEST(Menu, PlayersSoundAndViewButtonsSetTheirLabelsAndMessages) {
  GameHarness t;
  t.open("MainScene");
  GamePlay& g = t.game();
  t.tapButton("MenuButton");
  t.tapButton("PlayerButton");
  EXPECT_TRUE(g.engine()->TrainingMode);
  EXPECT_EQ(g.SceneContent().PlayerText->text, "2 Players");
  EXPECT_EQ(t.status(), "2 Players");
  // Each choice closes the menu, so it is opened again before the next one.
  t.tapButton("MenuButton");
  t.tapButton("SoundButton");
  EXPECT_EQ(g.SceneContent().SoundText->text, "Sound Off");
  EXPECT_EQ(t.status(), "Sound Off");
  std::size_t sounds = t.sounds();
  t.tapMove("e2", "e4");
  // The move itself is played; only its sound is missing.
  EXPECT_EQ(t.sounds(), sounds);  // silenced
  t.tapButton("MenuButton");
  t.tapButton("CameraButton");
  EXPECT_TRUE(g.TwoDMode());
  EXPECT_EQ(g.SceneContent().CameraText->text, "3D Mode");
  EXPECT_EQ(t.status(), "2D Mode");
  EXPECT_EQ(t.h.host->activeCamera(), g.SceneContent().Camera2dWhite);
  // The pawn just moved to e4 (36) is drawn as a sprite, so the change of view reached the pieces
  // and not only the camera and the label.
  EXPECT_EQ(t.h.platform.lastFrame().findObject("p36")->sprite, "WhitePawn");
}

TEST(Menu, BackToOnePlayerOnTheComputersTurnLetsItMove) {
  GameHarness t;
  t.store().setString("2Player", "True");
  t.open("MainScene");
  t.tapMove("e2", "e4");  // Black, the computer's colour, is to move
  t.tapButton("MenuButton");
  t.tapButton("PlayerButton");
  EXPECT_EQ(t.game().SceneContent().PlayerText->text, "1 Player");
  t.waitForComputer();
  // White's tapped move and the computer's answer. The switch back to one player has to set off
  // that answer, as no further tap is made on the board.
  EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 2u);
  EXPECT_EQ(t.game().engine()->GetBoard().WhoseMove, ChessPieceColor::White);
}

TEST(Menu, ChangingSidesTurnsTheViewAndTheComputerMovesForTheSideToMove) {
  GameHarness t;
  t.store().setString("2D", "True");
  t.open("MainScene");
  GamePlay& g = t.game();
  t.tapButton("MenuButton");
  t.tapButton("SidesButton");
  EXPECT_EQ(g.engine()->HumanPlayer, ChessPieceColor::Black);
  EXPECT_EQ(t.h.host->activeCamera(), g.SceneContent().Camera2dBlack);
  EXPECT_EQ(t.status(), "2D Mode");
  // The pieces are turned half a circle along with the camera, so they stand upright for a player
  // looking from Black's side.
  EXPECT_FLOAT_EQ(g.PieceObject(0)->localEulerAngles.y, -180.0f);
  // White is to move and now belongs to the computer, so its move is due at once.
  EXPECT_TRUE(g.ComputerPending());
  t.waitForComputer();
  EXPECT_EQ(g.engine()->GetBoard().WhoseMove, ChessPieceColor::Black);
  EXPECT_EQ(t.store().getString("Side"), "Black");
  // The second change comes with Black to move. Black goes to the computer, which answers, and the
  // turn is White's, the player's, again.
  t.tapButton("MenuButton");
  t.tapButton("SidesButton");
  EXPECT_EQ(g.engine()->HumanPlayer, ChessPieceColor::White);
  EXPECT_EQ(t.status(), "Sides Changed");
  t.waitForComputer();
  EXPECT_EQ(g.engine()->GetBoard().WhoseMove, ChessPieceColor::White);
}

TEST(Menu, ANewGameKeepsTheLevelThePlayersAndTheViewAndShowsThem) {
  GameHarness t;
  t.store().setString("2Player", "True");
  t.store().setString("Easy", "True");
  t.store().setString("2D", "True");
  t.open("MainScene");
  t.tapMove("e2", "e4");
  t.tapButton("MenuButton");
  t.tapButton("NewGameButton");
  GamePlay& g = t.game();
  EXPECT_EQ(t.fen(), Engine::StartFen);
  EXPECT_EQ(t.status(), "New Game");
  EXPECT_TRUE(g.engine()->TrainingMode);
  EXPECT_EQ(g.engine()->PlyDepthSearched, 3);
  EXPECT_TRUE(g.TwoDMode());
  EXPECT_EQ(g.SceneContent().DifficultyText->text, "Easy Mode");
  EXPECT_EQ(g.SceneContent().PlayerText->text, "2 Players");
  EXPECT_EQ(g.SceneContent().CameraText->text, "3D Mode");
  EXPECT_EQ(t.store().getString("Easy"), "True");
  EXPECT_EQ(t.store().getString("2Player"), "True");
  // The new game is stored at once, without waiting for a first move, so the old position cannot
  // come back on the next load.
  EXPECT_EQ(t.store().getString("FEN"), Engine::StartFen);
  t.tapMove("e2", "e4");
  t.tapMove("e7", "e5");  // still two players: no computer, Black is moved by a tap
  EXPECT_TRUE(g.PlayedSound()) << "no computer's move";
  // Two and not three: the e4 played before the new game is no longer in the record.
  EXPECT_EQ(g.engine()->GetMoveHistory().size(), 2u);
}

TEST(Menu, ANewGameOnASmallDeviceEasesTheHardLevel) {
  for (int memory : {512, 4096}) {
    GameHarness t;
    // The memory size is set before the scene opens, so that the game finds it when the new game
    // starts.
    t.h.platform.setSystemMemoryMB(memory);
    t.store().setString("Easy", "False");
    t.open("MainScene");
    t.tapButton("MenuButton");
    t.tapButton("NewGameButton");
    GamePlay& g = t.game();
    // With 512 MB the Hard level of 5 drops to 3, and with 4096 MB it stays. The label and the
    // stored setting must follow, or a later load would bring the deeper level back.
    EXPECT_EQ(g.engine()->PlyDepthSearched, memory < 1024 ? 3 : 5) << memory;
    EXPECT_EQ(g.SceneContent().DifficultyText->text, memory < 1024 ? "Easy Mode" : "Hard Mode");
    EXPECT_EQ(t.store().getString("Easy"), memory < 1024 ? "True" : "False");
  }
}

TEST(Menu, ANewGameAsBlackLetsTheComputerOpen) {
  GameHarness t;
  t.store().setString("Side", "Black");
  // In the stored position Black, the player, is to move, so the computer has nothing to do until
  // the new game gives it White's first move.
  t.store().setString("FEN", "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  t.open("MainScene");
  t.tapButton("MenuButton");
  t.tapButton("NewGameButton");
  t.waitForComputer();
  EXPECT_EQ(t.game().engine()->HumanPlayer, ChessPieceColor::Black);
  EXPECT_EQ(t.game().engine()->GetBoard().WhoseMove, ChessPieceColor::Black);
  // Exactly one half-move, the computer's opening, so the stored game left nothing in the record.
  EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 1u);
}

TEST(BackKey, ReturnsFromTheGameToTheMainMenuAndTheGameIsKept) {
  GameHarness t;
  t.store().setString("2Player", "True");
  t.open("MainScene");
  t.tapMove("d2", "d4");
  std::string fen = t.fen();
  t.h.platform.pressKey(host::Key::Escape);
  t.frames(2);
  t.h.platform.releaseKey(host::Key::Escape);
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "MainMenu");
  // Leaving through the back key keeps the position saved after d4, and the menu then offers to
  // load it.
  EXPECT_EQ(t.store().getString("FEN"), fen);
  EXPECT_TRUE(t.active("LoadButton"));
}

}  // namespace
