/*
 * Drives ComputerPlayer directly, with a bare engine and an empty game object in place of the
 * chess scene. Follow asks for a move, a wait of 0.1 s on the host's clock comes first, then a job
 * searches on the worker and TakeEndedMove plays its result on the engine. The tests steer that
 * path from the main thread: an atomic flag holds the search open while they look at Pending,
 * Thinking and Busy or change the game under it. Each test builds its own fixture, whose
 * destructor ends the search before the next one begins.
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
  // Written by the test's thread and read by the worker, hence atomic.
  std::atomic<bool> released{false};

  Computer() {
    h.frames(1);  // the clock runs
    owner = &h.host->scene().createObject("GamePlay");
    // White is to move at the start, so giving the human Black makes it the computer's turn at
    // once.
    engine->HumanPlayer = ChessPieceColor::Black;
  }
  ~Computer() {
    // The flag must come before the wait: a held search would otherwise never end. Both run before
    // the members go, because the job reads them through the captured pointer.
    released = true;
    ThreadedJob::WaitForLast();
  }
  // Its searches wait on the worker until released, then find the engine's move or none.
  void HoldMoves(bool thenMove) {
    computer.move = [this, thenMove](ComputerSearch& search) {
      while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // An empty result stands for a search that found no move.
      return thenMove ? search.Run() : ComputerMoveResult{};
    };
  }
  // Without retry a position already answered is not asked about again; with it, a search that
  // found nothing may be repeated.
  void Follow(bool retry = false) { computer.Follow(engine, *owner, retry); }
  void PastTheWait() {
    h.platform.advanceClock(0.1);
    h.frames(1);
  }
  // Frames until the worker has ended (or a minute has passed).
  void FramesUntilDone() {
    // Real time, not the host's clock, since the worker runs at the machine's own speed.
    auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (ThreadedJob::LastJobRunning() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      h.frames(1);
    }
    // The job may end after the loop's last frame, so one more is run that surely comes after its
    // end.
    h.frames(1);
  }
};

TEST(ComputerPlayer, HandsTheEndOfItsMoveOverOnceAndOnlyAfterTheJobHasEnded) {
  Computer c;
  c.HoldMoves(true);
  c.Follow();
  EXPECT_TRUE(c.computer.Pending());
  // True through the wait, false from the start of the job, and true again once the move has been
  // taken.
  EXPECT_TRUE(c.computer.PlayedSound());
  c.PastTheWait();
  EXPECT_FALSE(c.computer.Pending());
  EXPECT_TRUE(c.computer.Thinking());
  EXPECT_TRUE(c.engine->Thinking);
  EXPECT_FALSE(c.computer.PlayedSound());
  EXPECT_FALSE(c.computer.TakeEndedMove(*c.engine).has_value()) << "the job still runs";
  c.released = true;
  c.FramesUntilDone();
  EXPECT_TRUE(c.engine->GetMoveHistory().empty()) << "the worker plays nothing on the game";
  auto ended = c.computer.TakeEndedMove(*c.engine);
  ASSERT_TRUE(ended.has_value());
  EXPECT_EQ(ended->error, "");
  EXPECT_TRUE(ended->played);
  EXPECT_EQ(c.engine->GetMoveHistory().size(), 1u);
  EXPECT_FALSE(c.engine->Thinking);
  EXPECT_FALSE(c.computer.TakeEndedMove(*c.engine).has_value()) << "taken once";
  EXPECT_TRUE(c.computer.PlayedSound());
  EXPECT_FALSE(c.computer.Busy());
}

TEST(ComputerPlayer, KeepsItsMoveWhileItIsStillItsMoveOnTheSamePosition) {
  Computer c;
  c.HoldMoves(true);
  c.Follow();
  c.Follow(true);
  c.h.frames(1);
  EXPECT_TRUE(c.computer.Pending()) << "one wait, not restarted";
  c.PastTheWait();
  ASSERT_TRUE(c.computer.Thinking());
  // No Follow runs between the two changes, so the computer only ever sees its own side to move
  // and the search stays.
  c.engine->HumanPlayer = ChessPieceColor::White;  // the player takes White and gives it back at once
  c.engine->HumanPlayer = ChessPieceColor::Black;
  c.Follow(true);
  EXPECT_TRUE(c.computer.Thinking());
  EXPECT_FALSE(c.computer.Pending()) << "no second search asked for";
  c.released = true;
  c.FramesUntilDone();
  auto ended = c.computer.TakeEndedMove(*c.engine);
  ASSERT_TRUE(ended.has_value());
  EXPECT_TRUE(ended->played);
  EXPECT_EQ(c.engine->GetMoveHistory().size(), 1u);
}

// A move in flight, waiting or searching, goes when it is no longer the
// computer's move on the same position, and its search's result is never played.
TEST(ComputerPlayer, DropsItsMoveWhenTheSideThePlayersOrThePositionChange) {
  struct Case {
    const char* change;
    void (*apply)(Engine&);
    bool itsTurnAfter;
  };
  const Case cases[] = {
      {"the player takes White", [](Engine& e) { e.HumanPlayer = ChessPieceColor::White; }, false},
      {"two players", [](Engine& e) { e.TrainingMode = true; }, false},
      {"another position", [](Engine& e) { ASSERT_TRUE(e.ReplayGame(Engine::StartFen, "g1f3 g8f6")); }, true},
  };
  for (bool searching : {false, true}) {
    for (const Case& change : cases) {
      const std::string context = std::string(change.change) + (searching ? ", searching" : ", waiting");
      Computer c;
      c.HoldMoves(true);
      c.Follow();
      if (searching) c.PastTheWait();
      ASSERT_EQ(c.computer.Thinking(), searching) << context;
      change.apply(*c.engine);
      // Counted after the change, because the replay itself leaves two plies where the other cases
      // leave none.
      const std::size_t pliesAfter = c.engine->GetMoveHistory().size();
      c.Follow(true);
      EXPECT_FALSE(c.computer.Thinking()) << context;
      EXPECT_FALSE(c.engine->Thinking) << context;
      EXPECT_EQ(c.computer.Pending(), change.itsTurnAfter) << context << ": asked for again only on its turn";
      // Drops the new wait of the replayed position, which could otherwise start a second search
      // in the frames below and blur what the old one did.
      c.computer.Cancel(*c.owner);
      c.released = true;
      c.FramesUntilDone();
      EXPECT_FALSE(c.computer.TakeEndedMove(*c.engine).has_value()) << context;
      EXPECT_EQ(c.engine->GetMoveHistory().size(), pliesAfter) << context << ": nothing played";
    }
  }
}

TEST(ComputerPlayer, CancelledItForgetsTheWaitAndTheJobWhichEndsUnseen) {
  Computer c;
  c.Follow();
  c.computer.Cancel(*c.owner);
  c.PastTheWait();
  c.h.frames(1);
  EXPECT_FALSE(c.computer.Pending());
  EXPECT_FALSE(ThreadedJob::LastJobRunning()) << "no job was started";

  c.HoldMoves(false);
  c.Follow();
  c.PastTheWait();
  ASSERT_TRUE(c.computer.Thinking());
  c.computer.Cancel(*c.owner);
  EXPECT_FALSE(c.computer.Thinking());
  EXPECT_TRUE(c.computer.Busy()) << "the forgotten job still holds the one search";
  c.released = true;
  c.FramesUntilDone();
  EXPECT_FALSE(c.computer.TakeEndedMove(*c.engine).has_value());
  EXPECT_FALSE(c.computer.Busy());
}

TEST(ComputerPlayer, PlaysNothingInTwoPlayerModeOrAfterTheResult) {
  Computer c;
  c.engine->TrainingMode = true;
  c.Follow(true);
  EXPECT_FALSE(c.computer.Pending());
  // The queen on b7, guarded by its king, checks the king on a8 and covers a7 and b8: Black is to
  // move but mated.
  auto mated = std::make_shared<Engine>("k7/1Q6/1K6/8/8/8/8/8 b - - 0 1");
  mated->CheckForMate();
  c.computer.Follow(mated, *c.owner, true);
  EXPECT_FALSE(c.computer.Pending());
  c.PastTheWait();
  c.h.frames(1);
  EXPECT_FALSE(ThreadedJob::LastJobRunning());
  EXPECT_TRUE(c.computer.PlayedSound());
}

TEST(ComputerPlayer, ASearchThatFindsNothingIsAskedForAgainOnlyByThePlayersChoice) {
  Computer c;
  c.HoldMoves(false);
  // Released beforehand, so the job ends at once with its empty result.
  c.released = true;
  c.Follow();
  c.PastTheWait();
  c.FramesUntilDone();
  auto ended = c.computer.TakeEndedMove(*c.engine);
  ASSERT_TRUE(ended.has_value());
  EXPECT_FALSE(ended->played);
  for (int frame = 0; frame < 3; ++frame) c.Follow();
  EXPECT_FALSE(c.computer.Pending()) << "not once a frame";
  c.Follow(true);
  EXPECT_TRUE(c.computer.Pending());
}

}  // namespace
