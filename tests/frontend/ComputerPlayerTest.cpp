/*
 * Drives the computer player directly with an engine and a headless host, without the game's
 * scene. The tests ask for a move, step the clock past the 0.1 s wait so that a worker job can
 * start, and then draw frames until it has ended and its result can be taken. Test and worker
 * share the engine and the released flag; a held move gives the test time to look at the state in
 * the middle of a job.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "../host/HostTestSupport.h"
#include "ComputerPlayer.h"
#include "ThreadedJob.h"

namespace {

// The computer plays White from the start position on a headless host.
struct Computer {
  host::testing::HeadlessHost h;
  host::GameObject* owner = nullptr;
  std::shared_ptr<Engine> engine = std::make_shared<Engine>();
  ComputerPlayer computer;
  // Atomic because the test thread sets it while the worker polls it.
  std::atomic<bool> released{false};

  Computer() {
    h.frames(1);  // the clock runs
    owner = &h.host->scene().createObject("GamePlay");
    engine->HumanPlayer = ChessPieceColor::Black;
  }
  ~Computer() {
    // Release comes first: a held job loops until the flag is set, so waiting before that would
    // never return. The wait then keeps this object alive for as long as the worker's lambda,
    // which captured it, can still run.
    released = true;
    ThreadedJob::WaitForLast();
  }
  // Its moves wait on the worker until released, then play the engine's move or none.
  void HoldMoves(bool thenMove) {
    computer.move = [this, thenMove](Engine& e) {
      while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (thenMove) e.AiPonderMove();
    };
  }
  void PastTheWait() {
    // The wait is measured on the host's clock, which the test steps by hand; the frame after it
    // is where the due job starts.
    h.platform.advanceClock(0.1);
    h.frames(1);
  }
  // Frames until the worker has ended (or a minute has passed).
  void FramesUntilDone() {
    auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (ThreadedJob::LastJobRunning() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      h.frames(1);
    }
    // The worker may end after the loop's last frame, so one more frame runs with the job already
    // over.
    h.frames(1);
  }
};

TEST(ComputerPlayer, HandsTheEndOfItsMoveOverOnceAndOnlyAfterTheJobHasEnded) {
  Computer c;
  c.HoldMoves(true);
  c.computer.RequestIfItsTurn(c.engine, *c.owner);
  EXPECT_TRUE(c.computer.Pending());
  EXPECT_TRUE(c.computer.PlayedSound());
  c.PastTheWait();
  EXPECT_FALSE(c.computer.Pending());
  EXPECT_TRUE(c.computer.Thinking());
  EXPECT_FALSE(c.computer.PlayedSound());
  EXPECT_FALSE(c.computer.TakeEndedMove().has_value()) << "the job still runs";
  c.released = true;
  c.FramesUntilDone();
  auto ended = c.computer.TakeEndedMove();
  ASSERT_TRUE(ended.has_value());
  EXPECT_EQ(ended->error, "");
  EXPECT_FALSE(ended->askedAgain);
  EXPECT_EQ(c.engine->GetMoveHistory().size(), 1u);
  EXPECT_FALSE(c.computer.TakeEndedMove().has_value()) << "taken once";
  EXPECT_TRUE(c.computer.PlayedSound());
  EXPECT_FALSE(c.computer.Busy());
}

TEST(ComputerPlayer, AskedAgainWhileThinkingSaysSoWhenTheMoveEnds) {
  Computer c;
  c.HoldMoves(false);
  c.computer.Request(c.engine, *c.owner);
  c.PastTheWait();
  ASSERT_TRUE(c.computer.Thinking());
  c.computer.RequestIfItsTurn(c.engine, *c.owner);
  EXPECT_FALSE(c.computer.Pending()) << "held back while its job runs";
  c.released = true;
  c.FramesUntilDone();
  auto ended = c.computer.TakeEndedMove();
  ASSERT_TRUE(ended.has_value());
  EXPECT_TRUE(ended->askedAgain);
}

TEST(ComputerPlayer, CancelledItForgetsTheWaitAndTheJobWhichEndsUnseen) {
  Computer c;
  c.computer.Request(c.engine, *c.owner);
  c.computer.Cancel(*c.owner);
  c.PastTheWait();
  c.h.frames(1);
  EXPECT_FALSE(c.computer.Pending());
  EXPECT_FALSE(ThreadedJob::LastJobRunning()) << "no job was started";

  c.HoldMoves(false);
  c.computer.Request(c.engine, *c.owner);
  c.PastTheWait();
  ASSERT_TRUE(c.computer.Thinking());
  c.computer.Cancel(*c.owner);
  EXPECT_FALSE(c.computer.Thinking());
  EXPECT_TRUE(c.computer.Busy()) << "the forgotten job still holds the one search";
  c.released = true;
  c.FramesUntilDone();
  EXPECT_FALSE(c.computer.TakeEndedMove().has_value());
  EXPECT_FALSE(c.computer.Busy());
}

TEST(ComputerPlayer, PlaysNothingInTwoPlayerModeOrAfterTheResult) {
  Computer c;
  c.engine->TrainingMode = true;
  c.computer.Request(c.engine, *c.owner);
  EXPECT_FALSE(c.computer.Pending());
  // Black to move is mated: the queen on b7 checks the king on a8 and is guarded by the king on
  // b6. CheckForMate records this before the move is asked for.
  auto mated = std::make_shared<Engine>("k7/1Q6/1K6/8/8/8/8/8 b - - 0 1");
  mated->CheckForMate();
  c.computer.Request(mated, *c.owner);
  EXPECT_FALSE(c.computer.Pending());
  c.PastTheWait();
  c.h.frames(1);
  EXPECT_FALSE(ThreadedJob::LastJobRunning());
  EXPECT_TRUE(c.computer.PlayedSound());
}

}  // namespace
