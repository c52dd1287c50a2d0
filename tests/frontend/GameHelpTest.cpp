// Undo and Hint on the game screen, as a player taps them.
#include <atomic>

#include "GameTestSupport.h"
#include "HintSearch.h"
#include "LegalMoves.h"
#include "TextFields.h"
#include "host/Renderers.h"
#include "strong/StrongSearch.h"

namespace {

using chess_testing::GameHarness;

// The harness plus the steps these tests share: raw button taps, board tints read back as square
// numbers, and waits for the worker thread. Settings are written to the store before the scene is
// opened, because the scene reads them as it starts.
struct Help : GameHarness {
  explicit Help(int width = 1280, int height = 720) : GameHarness(width, height) {}
  // Taps a button even when it is drawn as not usable: the tap must then do nothing.
  void press(const std::string& name) {
    auto* object = h.host->scene().find(name);
    // ASSERT_NE leaves only this helper, so a missing button marks the test as failed while the
    // caller carries on with its next line.
    ASSERT_NE(object, nullptr) << name;
    // The tap goes to the middle of the drawn rectangle through the platform's input, not straight
    // to a handler: a button at x 100 and 60 wide is hit at x 130. The frame afterwards lets the
    // game take the tap in.
    host::Rect r = object->getComponent<host::ButtonWidget>()->pixelRect();
    h.platform.tap({r.x + r.width / 2, r.y + r.height / 2});
    frames(1);
  }
  std::string pgn() { return game().GetPGNString(); }
  // The squares tinted in the colour of the mark named.
  std::vector<int> marks(const std::string& material) {
    // Any name other than "HintMark" picks the last move's material, so a misspelt name gives the
    // last move's squares and no failure.
    const auto& colour =
        material == "HintMark" ? game().SceneContent().hintMaterial : game().SceneContent().lastMoveMaterial;
    std::vector<int> shown;
    for (int i = 0; i < 64; ++i) {
      // One set of 64 mark objects serves both kinds of mark, so being enabled is not enough: the
      // colour tells a hint from a last move. The squares come back in rising order, with a8 as 0
      // and h1 as 63.
      auto* renderer = h.host->scene().find(chess_testing::mark(i))->getComponent<host::SpriteRenderer>();
      if (renderer->enabled() && renderer->color == colour->color) shown.push_back(i);
    }
    return shown;
  }
  // Plays a move and lets the computer answer it.
  void moveAndReply(const std::string& from, const std::string& to) {
    // One call adds two half-moves to the record, the player's and the reply, so it fits only a
    // game against the computer in which the player is to move.
    tapMove(from, to);
    waitForComputer();
    frames(1);
  }
  // Frames until a hint asked for has come back.
  void waitForHint() {
    // The deadline only keeps a stuck search from hanging the run; passing it reports nothing
    // here, and the caller's check of HintMove() has to fail instead. No frames run while polling,
    // so the two frames at the end are what let the game take up the finished result.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    frames(1);
    while (std::chrono::steady_clock::now() < until && ThreadedJob::LastJobRunning()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    frames(2);
  }
};

// Two rounds make four half-moves, and each undo removes a pair: 4, then 2, then 0. A third press
// on the empty record must change nothing.
TEST(GameUndo, TakesBackThePlayersMoveAndTheComputersReplyAsOftenAsThereAreMoves) {
  Help t;
  t.store().setString("Easy", "True");
  t.open("MainScene");
  EXPECT_FALSE(t.game().CanUndo()) << "nothing to take back yet";
  EXPECT_FALSE(t.game().SceneContent().UndoButton->interactable);
  // The text of the untouched game is kept, so the last undo is compared with what the game itself
  // wrote and not with a fixed text.
  const std::string startText = t.pgn();

  t.moveAndReply("e2", "e4");
  ASSERT_EQ(t.game().engine()->GetMoveHistory().size(), 2u);
  const std::string afterFirst = t.fen(), firstText = t.pgn();
  // After a full round the last move is the computer's, so these are the squares of its reply. The
  // undo has to bring them back rather than leave the board unmarked.
  const std::vector<int> firstMarks = t.marks("LastMoveMark");
  t.moveAndReply("d2", "d4");
  ASSERT_EQ(t.game().engine()->GetMoveHistory().size(), 4u);
  EXPECT_TRUE(t.game().SceneContent().UndoButton->interactable);

  t.press("UndoButton");
  EXPECT_EQ(t.fen(), afterFirst) << "the position before the player's move";
  EXPECT_EQ(t.pgn(), firstText);
  EXPECT_EQ(t.marks("LastMoveMark"), firstMarks) << "the marks show the computer's reply again";
  EXPECT_EQ(t.store().getString("FEN"), afterFirst) << "the stored game follows";
  // The stored record holds one word for each half-move, so four words must have shrunk to two.
  EXPECT_EQ(SplitIntoWords(t.store().getString("Moves")).size(), 2u);
  // Ten frames give a wrongly scheduled computer move time to start before the check.
  t.frames(10);
  EXPECT_FALSE(t.game().ComputerThinking()) << "the player's turn: the computer does not move";

  t.press("UndoButton");
  EXPECT_EQ(t.fen(), Engine::StartFen);
  EXPECT_EQ(t.pgn(), startText);
  EXPECT_TRUE(t.marks("LastMoveMark").empty());
  EXPECT_EQ(t.store().getString("Moves"), "");
  t.press("UndoButton");
  EXPECT_EQ(t.fen(), Engine::StartFen) << "nothing more to take back";

  t.moveAndReply("g1", "f3");
  EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 2u) << "the game goes on";
}

TEST(GameUndo, WorksAfterARestartOnTheStoredMoveRecord) {
  Help t;
  t.store().setString("Easy", "True");
  t.open("MainScene");
  t.moveAndReply("e2", "e4");
  const std::string afterFirst = t.fen(), firstText = t.pgn();
  t.moveAndReply("g1", "f3");
  t.h.restart();
  // The restarted host knows no scenes, so they are registered again and the menu's index is
  // refreshed before any scene can be opened.
  t.menuIndex = RegisterChessScenes(t.h.host->scenes(), {});
  t.open("MainMenu");
  t.tapButton("LoadButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
  // Four half-moves show that the move record was loaded along with the position. A position alone
  // would leave nothing to take back.
  ASSERT_EQ(t.game().engine()->GetMoveHistory().size(), 4u);
  t.press("UndoButton");
  EXPECT_EQ(t.fen(), afterFirst);
  EXPECT_EQ(t.pgn(), firstText);
  t.press("UndoButton");
  EXPECT_EQ(t.fen(), Engine::StartFen);
}

TEST(GameUndo, WithTwoPlayersTakesBackOneMoveAndKeepsTheDrawCountsAndTheEnd) {
  Help t;
  t.store().setString("2Player", "True");
  t.open("MainScene");
  // The knights go out and back twice: the position after Nf3 a third time is a draw.
  const char* moves[][2] = {{"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}, {"g1", "f3"},
                            {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}, {"g1", "f3"}};
  // What one undo must restore. The repetition count is held separately because a FEN does not
  // carry it.
  struct State {
    std::string fen, pgn;
    int repeated;
    int fifty;
  };
  std::vector<State> states;
  auto look = [&] {
    return State{t.fen(), t.pgn(), t.game().engine()->GetRepeatedMove(), t.game().engine()->GetFiftyMoveCount()};
  };
  for (const auto& move : moves) {
    // The state is taken before the move, so states[i] is the game with i moves played; states[0]
    // is the start and the final drawn position is not in the list.
    states.push_back(look());
    t.tapMove(move[0], move[1]);
  }
  ASSERT_TRUE(t.game().engine()->IsTie());
  ASSERT_TRUE(t.active("EndPanel"));
  ASSERT_TRUE(t.game().CanUndo()) << "a finished game can be taken back too";

  // Nine moves were played, so the first undo leaves eight and must match states[8]. After the
  // third, six moves remain.
  for (int i = 8; i >= 6; --i) {
    t.press("UndoButton");
    const State now = look();
    EXPECT_EQ(now.fen, states[static_cast<std::size_t>(i)].fen) << i;
    EXPECT_EQ(now.pgn, states[static_cast<std::size_t>(i)].pgn) << i;
    EXPECT_EQ(now.repeated, states[static_cast<std::size_t>(i)].repeated) << i;
    EXPECT_EQ(now.fifty, states[static_cast<std::size_t>(i)].fifty) << i;
  }
  EXPECT_FALSE(t.game().engine()->IsTie());
  EXPECT_FALSE(t.active("EndPanel"));
  EXPECT_TRUE(t.game().BoardTakesMoves());
  // These are the last three moves of the list again, entries 6, 7 and 8. Nf3 then completes the
  // repetition once more, which works only if the undos lowered the count exactly.
  t.tapMove("f3", "g1");
  t.tapMove("f6", "g8");
  t.tapMove("g1", "f3");
  EXPECT_TRUE(t.game().engine()->IsTie()) << "the same repetition ends the game again";
}

TEST(GameUndo, WhileTheComputerThinksTakesBackThePlayersMoveAndDropsTheSearch) {
  Help t;
  // Atomic because the test thread sets it while the worker thread reads it.
  std::atomic<bool> release{false};
  t.open("MainScene");
  t.moveAndReply("e2", "e4");
  const std::string beforeD4 = t.fen();
  // A search that runs until it is released or stopped, as a real one stops.
  t.game().SetComputerMove([&release](ComputerSearch& search) {
    while (!release && !search.Stopped()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return search.Run();
  });
  t.tapMove("d2", "d4");
  t.frames(10);  // past the computer's 0.1 s
  ASSERT_TRUE(t.game().ComputerThinking());
  EXPECT_TRUE(t.game().SceneContent().UndoButton->interactable);
  EXPECT_FALSE(t.game().SceneContent().HintButton->interactable) << "one search at a time";
  // This tap must be ignored while the other search runs; the check that HintMove() is empty at
  // the end of the test covers it.
  t.press("HintButton");
  t.press("UndoButton");
  EXPECT_EQ(t.fen(), beforeD4);
  // The flag is still false here, so the worker can only have left its waiting loop through
  // Stopped(). Setting release before this check would hide a search that was never stopped.
  EXPECT_FALSE(t.game().ComputerBusy()) << "the search was stopped and has ended";
  release = true;
  t.frames(30);
  EXPECT_EQ(t.fen(), beforeD4) << "its move never lands";
  // The undo took back d4 alone, since no reply had come: three half-moves became two, not one.
  EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 2u);
  EXPECT_FALSE(t.game().HintMove().has_value());
}

TEST(GameHint, IsTheStrongSearchsMoveWithinItsBudget) {
  // Out of the book: the hint is what the strong search chooses in its nodes.
  const char* fen = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP1B1PPP/R2QKB1R w KQ - 0 8";
  strong::StrongSearch search(16);
  ASSERT_TRUE(search.SetPosition(fen, strong::StrongSearch::Dialect::Engine));
  strong::SearchLimits limits;
  // A budget in nodes, not in time, lets both searches do the same work on a slow and a fast
  // machine, so their moves can be compared.
  limits.nodes = HintSearch::HintNodes;
  const std::string expected = search.Search(limits).bestMove;

  Help t;
  t.store().setString("FEN", fen);
  t.open("MainScene");
  t.press("HintButton");
  t.waitForHint();
  auto hint = t.game().HintMove();
  ASSERT_TRUE(hint.has_value());
  // Turns a square number into its name: 52 gives file 52 % 8 = 4, "e", and row 52 / 8 = 6, so '8'
  // - 6 = '2', "e2". The casts are needed because int does not narrow to char inside braces.
  const auto square = [](std::uint8_t index) {
    return std::string{static_cast<char>('a' + index % 8), static_cast<char>('8' - index / 8)};
  };
  // Only the first four characters are compared, the from and to squares; a promotion letter after
  // them is left aside.
  EXPECT_EQ(square((*hint)[0]) + square((*hint)[1]), expected.substr(0, 4));
  EXPECT_EQ(t.fen(), fen) << "nothing played";
}

TEST(GameHint, ShowsTheStrongSearchsMoveOnTheBoardAndPlaysNothing) {
  Help t;
  const char* fen = "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1";  // Ra8 mates
  t.store().setString("FEN", fen);
  t.store().setString("Easy", "True");
  t.open("MainScene");
  const std::size_t sounds = t.sounds();
  t.press("HintButton");
  t.waitForHint();
  auto hint = t.game().HintMove();
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ((*hint)[0], GameHarness::square("a1"));
  EXPECT_EQ((*hint)[1], GameHarness::square("a8"));
  EXPECT_EQ(t.status(), "Hint: Ra8#");
  // marks() lists squares in rising order, so a8 (0) comes before a1 (56) although the rook goes
  // from a1 to a8.
  EXPECT_EQ(t.marks("HintMark"), (std::vector<int>{GameHarness::square("a8"), GameHarness::square("a1")}));
  EXPECT_EQ(t.fen(), fen) << "nothing played";
  EXPECT_TRUE(t.game().engine()->GetMoveHistory().empty());
  EXPECT_EQ(t.sounds(), sounds);
  // The hint comes from the strong search, and asking for it must not alter the depth of 3 that
  // the Easy level set.
  EXPECT_EQ(t.game().engine()->PlyDepthSearched, 3) << "the game keeps its own level";

  t.tapMove("g1", "f1");  // the player's own move ends the hint
  EXPECT_FALSE(t.game().HintMove().has_value());
  EXPECT_TRUE(t.marks("HintMark").empty());
}

TEST(GameHint, IsALegalMoveForEitherSideWithTwoPlayers) {
  Help t;
  t.store().setString("2Player", "True");
  t.open("MainScene");
  t.tapMove("e2", "e4");
  t.press("HintButton");
  t.waitForHint();
  auto hint = t.game().HintMove();
  ASSERT_TRUE(hint.has_value()) << "Black's hint";
  // A copy, so playing the hint out to prove it legal leaves the game's own board alone. The
  // history size at the end confirms that.
  Board position(t.game().engine()->GetBoard());
  Engine::Regenerate(position);
  EXPECT_EQ(t.game().engine()->GetPieceColorAt((*hint)[0]), ChessPieceColor::Black);
  // The test reads only two squares from a hint, so a pawn reaching the last row needs a piece
  // supplied here for the move to count as legal.
  ChessPieceType promotion =
      IsPromotion(position, (*hint)[0], (*hint)[1]) ? ChessPieceType::Queen : ChessPieceType::None;
  EXPECT_TRUE(PlayLegalMove(position, {(*hint)[0], (*hint)[1], promotion}).has_value());
  EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 1u);
}

TEST(GameHint, IsNotGivenOnTheComputersTurn) {
  Help t;
  // The player has Black and the position has White to move, so it is the computer's turn from the
  // start.
  t.store().setString("Side", "Black");
  t.store().setString("FEN", "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1");
  t.open("MainScene");
  t.game().SetComputerMove([](ComputerSearch&) { return ComputerMoveResult{}; });  // the computer's move never comes
  t.frames(20);
  ThreadedJob::WaitForLast();  // headless frames can outrun the worker's start and end
  t.frames(2);
  // These three checks rule out other reasons for a refused hint: no move is pending, no job is
  // running, and it is still White's turn. The turn alone must stop it.
  ASSERT_FALSE(t.game().ComputerPending());
  ASSERT_FALSE(ThreadedJob::LastJobRunning());
  ASSERT_EQ(t.game().engine()->WhoseMove(), ChessPieceColor::White);
  EXPECT_FALSE(t.game().CanHint());
  t.press("HintButton");
  t.frames(2);
  EXPECT_FALSE(ThreadedJob::LastJobRunning()) << "no search was started";
  EXPECT_FALSE(t.game().HintMove().has_value());
}

TEST(GameHelp, UndoAndHintSitInTheMenuButtonsRowFingerSizedOnPhones) {
  for (auto [width, height] : {std::pair{390, 844}, std::pair{844, 390}, std::pair{1280, 720}, std::pair{720, 1280}}) {
    Help t(width, height);
    t.open("MainScene");
    auto rect = [&](const char* name) {
      return t.h.host->scene().find(name)->getComponent<host::ButtonWidget>()->pixelRect();
    };
    const host::Rect menu = rect("MenuButton");
    for (const char* name : {"UndoButton", "HintButton"}) {
      const host::Rect r = rect(name);
      EXPECT_GE(r.width, 44) << name << " " << width << "x" << height;
      EXPECT_GE(r.height, 44) << name << " " << width << "x" << height;
      // The Menu button's centre must lie outside the other button, or one tap would have two
      // buttons to choose from.
      EXPECT_FALSE(r.contains({menu.x + menu.width / 2, menu.y + menu.height / 2})) << name;
      // In one row with the Menu button: as high, at the same height on the screen.
      EXPECT_NEAR(r.y, menu.y, 1) << name << " " << width << "x" << height;
      EXPECT_NEAR(r.height, menu.height, 1) << name << " " << width << "x" << height;
    }
  }
}

}  // namespace
