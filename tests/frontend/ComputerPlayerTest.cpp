#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "../host/HostTestSupport.h"
#include "ComputerPlayer.h"
#include "ThreadedJob.h"

namespace {

using host::testing::HeadlessHost;

// Frames until the worker has ended (or a minute has passed).
void FramesUntilDone(HeadlessHost& h) {
  auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (ThreadedJob::LastJobRunning() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    h.frames(1);
  }
  h.frames(1);
}

TEST(ComputerPlayer, HandsTheEndOfItsMoveOverOnceAndOnlyAfterTheJobHasEnded) {
  HeadlessHost h;
  h.frames(1);  // the clock runs
  host::GameObject& owner = h.host->scene().createObject("GamePlay");
  auto engine = std::make_shared<Engine>();
  engine->HumanPlayer = ChessPieceColor::Black;
  std::atomic<bool> released{false};
  ComputerPlayer computer;
  computer.move = [&released](Engine& e) {
    while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    e.AiPonderMove();
  };
  computer.RequestIfItsTurn(engine, owner);
  EXPECT_TRUE(computer.Pending());
  EXPECT_TRUE(computer.PlayedSound());
  h.platform.advanceClock(0.1);
  h.frames(1);
  EXPECT_FALSE(computer.Pending());
  EXPECT_TRUE(computer.Thinking());
  EXPECT_FALSE(computer.PlayedSound());
  EXPECT_FALSE(computer.TakeEndedMove().has_value()) << "the job still runs";
  released = true;
  ThreadedJob::WaitForLast();
  auto ended = computer.TakeEndedMove();
  ASSERT_TRUE(ended.has_value());
  EXPECT_EQ(ended->error, "");
  EXPECT_EQ(engine->GetMoveHistory().size(), 1u);
  EXPECT_FALSE(computer.TakeEndedMove().has_value()) << "taken once";
  EXPECT_TRUE(computer.PlayedSound());
  EXPECT_FALSE(computer.Busy());
}

TEST(ComputerPlayer, AskedAgainWhileThinkingSaysSoWhenTheMoveEnds) {
  HeadlessHost h;
  h.frames(1);  // the clock runs
  host::GameObject& owner = h.host->scene().createObject("GamePlay");
  auto engine = std::make_shared<Engine>();
  engine->HumanPlayer = ChessPieceColor::Black;
  std::atomic<bool> released{false};
  ComputerPlayer computer;
  computer.move = [&released](Engine&) {
    while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  computer.Request(engine, owner);
  h.platform.advanceClock(0.1);
  h.frames(1);
  ASSERT_TRUE(computer.Thinking());
  computer.RequestIfItsTurn(engine, owner);
  EXPECT_FALSE(computer.Pending()) << "held back while its job runs";
  released = true;
  FramesUntilDone(h);
  auto ended = computer.TakeEndedMove();
  ASSERT_TRUE(ended.has_value());
  EXPECT_TRUE(ended->askedAgain);
}

TEST(ComputerPlayer, CancelledItForgetsTheWaitAndTheJobWhichEndsUnseen) {
  HeadlessHost h;
  h.frames(1);  // the clock runs
  host::GameObject& owner = h.host->scene().createObject("GamePlay");
  auto engine = std::make_shared<Engine>();
  engine->HumanPlayer = ChessPieceColor::Black;
  ComputerPlayer computer;
  computer.Request(engine, owner);
  computer.Cancel(owner);
  h.platform.advanceClock(0.2);
  h.frames(2);
  EXPECT_FALSE(computer.Pending());
  EXPECT_FALSE(ThreadedJob::LastJobRunning()) << "no job was started";

  std::atomic<bool> released{false};
  computer.move = [&released](Engine&) {
    while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  computer.Request(engine, owner);
  h.platform.advanceClock(0.1);
  h.frames(1);
  ASSERT_TRUE(computer.Thinking());
  computer.Cancel(owner);
  EXPECT_FALSE(computer.Thinking());
  EXPECT_TRUE(computer.Busy()) << "the forgotten job still holds the one search";
  released = true;
  FramesUntilDone(h);
  EXPECT_FALSE(computer.TakeEndedMove().has_value());
  EXPECT_FALSE(computer.Busy());
}

TEST(ComputerPlayer, PlaysNothingInTwoPlayerModeOrAfterTheResult) {
  HeadlessHost h;
  h.frames(1);  // the clock runs
  host::GameObject& owner = h.host->scene().createObject("GamePlay");
  ComputerPlayer computer;
  auto twoPlayers = std::make_shared<Engine>();
  twoPlayers->TrainingMode = true;
  computer.Request(twoPlayers, owner);
  EXPECT_FALSE(computer.Pending());
  auto mated = std::make_shared<Engine>("k7/1Q6/1K6/8/8/8/8/8 b - - 0 1");
  mated->CheckForMate();
  computer.Request(mated, owner);
  EXPECT_FALSE(computer.Pending());
  h.platform.advanceClock(0.2);
  h.frames(2);
  EXPECT_FALSE(ThreadedJob::LastJobRunning());
  EXPECT_TRUE(computer.PlayedSound());
}

}  // namespace
