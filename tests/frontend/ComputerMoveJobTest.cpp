#include <chrono>
#include <stdexcept>
#include <thread>

#include "EngineThread.h"
#include "GameTestSupport.h"

namespace {

using chess_testing::GameHarness;

TEST(ComputerMove, AStoredGameWithTheHumanAsBlackStartsWithTheComputersMoveThenSoundsAndSaves) {
  GameHarness t;
  t.store().setString("Side", "Black");
  t.store().setString("FEN", Engine::StartFen);
  t.open("MainScene");
  GamePlay& g = t.game();
  EXPECT_TRUE(g.ComputerPending());
  t.tapSquare("e7");  // refused while the start is pending
  EXPECT_FALSE((g.SelectedSquare() >= 0));
  std::size_t sounds = t.sounds();
  t.waitForComputer();
  EXPECT_EQ(g.engine()->GetBoard().WhoseMove, ChessPieceColor::Black);
  EXPECT_EQ(t.sounds(), sounds + 1);
  EXPECT_EQ(t.store().getString("FEN"), t.fen());
  t.frames(10);
  EXPECT_EQ(t.sounds(), sounds + 1);  // once
}

TEST(ComputerMove, RepliesToATapMoveOnTheWorkerAtTheHardLevel) {
  GameHarness t;
  t.store().setString("Easy", "False");
  // Out of the book: the reply is searched, for many frames.
  t.store().setString("FEN", "r2q1rk1/pp2bppp/2n1pn2/3p4/3P4/2NBPN2/PP3PPP/R2Q1RK1 w - - 0 10");
  t.open("MainScene");
  GamePlay& g = t.game();
  t.tapMove("a2", "a3");
  EXPECT_EQ(t.store().getString("FEN"), t.fen());  // the human's move is kept at once
  EXPECT_TRUE(g.ComputerPending());
  bool sawThinking = false;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < until && (g.ComputerBusy() || !g.PlayedSound())) {
    t.frames(1);  // the main loop keeps drawing meanwhile
    if (g.ComputerThinking()) {
      sawThinking = true;
      EXPECT_EQ(g.SceneContent().TurnText->text.rfind("Thinking ", 0), 0u) << g.SceneContent().TurnText->text;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  t.frames(1);
  EXPECT_TRUE(sawThinking);
  EXPECT_EQ(g.engine()->GetBoard().WhoseMove, ChessPieceColor::White);
  EXPECT_EQ(g.engine()->GetMoveHistory().size(), 2u);
  EXPECT_EQ(t.store().getString("FEN"), t.fen());
}

TEST(ComputerMove, ASearchDroppedBySideChangesHoldsBackTheNextStartUntilItEnds) {
  GameHarness t;
  t.store().setString("Side", "Black");
  t.store().setString("FEN", Engine::StartFen);
  t.open("MainScene");
  GamePlay& g = t.game();
  std::shared_ptr<std::atomic<bool>> released = t.holdComputer(false);  // it ends with no move played
  t.frames(8);  // past the computer's 0.1 s: its job for White runs
  ASSERT_TRUE(g.ComputerThinking());
  g.SetComputerMove(nullptr);  // the next job plays the engine's move
  t.tapButton("MenuButton");
  t.tapButton("SidesButton");  // the human takes White, whose turn it is
  t.tapButton("MenuButton");
  t.tapButton("SidesButton");  // and gives it back: the computer's turn again
  EXPECT_EQ(g.engine()->HumanPlayer, ChessPieceColor::Black);
  // The first change dropped the search; the second asked for White's move again.
  EXPECT_FALSE(g.ComputerThinking());
  EXPECT_TRUE(g.ComputerPending());
  t.frames(30);
  EXPECT_TRUE(g.ComputerPending()) << "one search at a time: the dropped one still holds it";
  EXPECT_TRUE(g.engine()->GetMoveHistory().empty());
  *released = true;  // the dropped search ends, unseen
  t.waitForComputer();
  EXPECT_EQ(g.engine()->GetMoveHistory().size(), 1u);
  EXPECT_EQ(g.engine()->GetBoard().WhoseMove, ChessPieceColor::Black);
}

TEST(ComputerMove, ANewGameCancelsAPendingStartAndWaitsForAJobOfTheOldGame) {
  GameHarness t;
  t.store().setString("Easy", "False");
  t.store().setString("FEN", "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4");
  t.open("MainScene");
  GamePlay& g = t.game();
  t.tapMove("b1", "c3");
  ASSERT_TRUE(g.ComputerPending());
  t.tapButton("MenuButton");
  t.tapButton("NewGameButton");
  EXPECT_FALSE(g.ComputerPending());  // the new game's White is the human's
  t.frames(30);
  EXPECT_TRUE(g.PlayedSound()) << "no job of the new game";
  EXPECT_EQ(t.fen(), Engine::StartFen);

  // A job of the old game still running holds back the new game's computer move.
  auto old = g.engine();
  t.tapMove("e2", "e4");
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!old->Thinking && std::chrono::steady_clock::now() < until) t.frames(1);
  ASSERT_TRUE(old->Thinking || old->GetMoveHistory().size() == 2);
  t.tapButton("MenuButton");
  t.tapButton("SidesButton");  // the human takes Black: the computer has White... of the new game
  t.tapButton("MenuButton");
  t.tapButton("NewGameButton");
  EXPECT_EQ(g.engine()->HumanPlayer, ChessPieceColor::Black);
  t.waitForComputer();
  EXPECT_EQ(g.engine()->GetMoveHistory().size(), 1u);
  EXPECT_EQ(g.engine()->GetBoard().WhoseMove, ChessPieceColor::Black);
}

TEST(ComputerMove, LeavingTheProgramDuringASearchStopsItAndKeepsTheGame) {
  GameHarness t;
  t.store().setString("Easy", "False");
  t.store().setString("FEN", "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4");
  t.open("MainScene");
  // A search that runs until it is stopped, however fast the machine.
  t.game().SetComputerMove([](ComputerSearch& search) {
    while (!search.Stopped()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return search.Run();
  });
  t.tapMove("d2", "d3");
  t.frames(10);  // past the 0.1 s wait: the job runs
  ASSERT_TRUE(t.game().ComputerThinking());
  std::shared_ptr<const Engine> engine = t.game().engine();
  const std::string afterPlayersMove = t.fen();
  t.h.host.reset();            // the scene goes, saving the game; its search is stopped
  ThreadedJob::WaitForLast();  // what the program does before the tables go
  EXPECT_FALSE(engine->Thinking);
  EXPECT_EQ(engine->GetMoveHistory().size(), 1u) << "the search's move was the screen's to play";
  t.h.start();
  EXPECT_EQ(t.store().getString("FEN"), afterPlayersMove) << "the computer moves when the game comes back";
}

TEST(ComputerMove, AFailedMoveEndsTheJobLogsTheErrorAndTheGameGoesOn) {
  GameHarness t;
  t.store().setString("FEN", Engine::StartFen);
  t.open("MainScene");
  GamePlay& g = t.game();
  g.SetComputerMove(
      [](ComputerSearch&) -> ComputerMoveResult { throw std::runtime_error("no memory for the tables"); });
  t.tapMove("e2", "e4");
  ASSERT_TRUE(g.ComputerPending());
  t.waitForComputer();
  EXPECT_FALSE(g.engine()->Thinking);
  EXPECT_FALSE(g.ComputerPending());
  EXPECT_TRUE(t.h.host->log().contains("The computer's move failed: no memory for the tables"));
  EXPECT_EQ(g.engine()->GetMoveHistory().size(), 1u);  // nothing played for the computer
  EXPECT_EQ(t.status(), "Black's Turn");               // not stuck on "Thinking"
  EXPECT_EQ(t.store().getString("FEN"), t.fen());
  // The game goes on: the menu answers, and with a working move the computer replies.
  g.SetComputerMove(nullptr);
  t.tapButton("MenuButton");
  t.tapButton("SidesButton");  // the human takes Black, whose turn it is
  t.tapButton("MenuButton");
  t.tapButton("SidesButton");  // and gives it back: the computer's turn again
  ASSERT_TRUE(g.ComputerPending());
  t.waitForComputer();
  EXPECT_EQ(g.engine()->GetMoveHistory().size(), 2u);
  EXPECT_EQ(g.engine()->GetBoard().WhoseMove, ChessPieceColor::White);
}

struct CountingJob : ThreadedJob {
  std::atomic<bool> release{false};
  void ThreadFunction() override {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

TEST(ThreadedJobs, AreDoneOnlyAfterTheirWorkAndUpdateCallsOnFinishedEachTimeAfterwards) {
  host::testing::HeadlessHost h;
  auto job = std::make_shared<CountingJob>();
  EXPECT_FALSE(job->IsDone());
  job->Start();
  EXPECT_FALSE(job->Update());
  EXPECT_TRUE(ThreadedJob::LastJobRunning());
  job->release = true;
  ThreadedJob::WaitForLast();
  EXPECT_TRUE(job->IsDone());
  std::size_t lines = h.host->log().lineCount();
  EXPECT_TRUE(job->Update());
  EXPECT_TRUE(job->Update());
  EXPECT_EQ(h.host->log().lineCount(), lines + 2);
  EXPECT_TRUE(h.host->log().contains("Done now"));

  Engine game;
  auto engineJob = std::make_shared<EngineThread>();
  engineJob->search = game.PrepareComputerMove();
  engineJob->Start();
  ThreadedJob::WaitForLast();
  lines = h.host->log().lineCount();
  EXPECT_TRUE(engineJob->Update());
  EXPECT_EQ(h.host->log().lineCount(), lines);  // EngineThread writes nothing
  EXPECT_TRUE(game.GetMoveHistory().empty()) << "the job plays nothing itself";
  ASSERT_TRUE(engineJob->Result().has_value());
  EXPECT_TRUE(game.PlayComputerMove(*engineJob->Result()));
  EXPECT_EQ(game.GetMoveHistory().size(), 1u);
}

}  // namespace
