// The computer's move on a worker thread while the main thread keeps reading
// the board and the progress, as the game screen does every frame. Run under
// ThreadSanitizer this shows what the two threads share is synchronised.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "Engine.h"

namespace {

TEST(ComputerMoveThread, MainThreadReadsTheBoardWhileTheWorkerSearches) {
  Engine engine("r2q1rk1/pp1b1ppp/2n1pn2/3p4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 11");  // not in the book
  engine.PlyDepthSearched = 4;
  std::atomic<bool> done{false};
  std::thread worker([&engine, &done] {
    engine.AiPonderMove();
    done = true;
  });

  int frames = 0, pieces = 0;
  do {
    {
      std::lock_guard lock(engine.BoardMutex);
      for (int s = 0; s < 64; ++s) pieces += engine.GetBoard().Squares[s].Piece.has_value();
      if (!engine.GetMoveHistory().empty()) pieces += static_cast<int>(engine.GetMoveHistory().back().PgnMove.size());
    }
    const int percent = engine.Progress();
    EXPECT_GE(percent, 0);
    EXPECT_LE(percent, 100);
    engine.PlyDepthSearched = 4;  // the menu may write the settings meanwhile
    ++frames;
    std::this_thread::yield();
  } while (!done);
  EXPECT_FALSE(engine.Thinking);
  worker.join();
  EXPECT_GT(frames, 0);
  EXPECT_GT(pieces, 0);
  ASSERT_EQ(engine.GetMoveHistory().size(), 1u);
  EXPECT_EQ(engine.WhoseMove(), ChessPieceColor::Black);
}

// The move an engine plays, searched at depth 4, in coordinates.
std::string PlayedMove(Engine& engine) {
  const MoveContent& move = engine.GetMoveHistory().back();
  return std::to_string(move.MovingPiecePrimary.SrcPosition) + "-" +
         std::to_string(move.MovingPiecePrimary.DstPosition);
}

std::string SearchedAlone(const char* fen) {
  Engine engine(fen);
  engine.PlyDepthSearched = 4;
  engine.AiPonderMove();
  return PlayedMove(engine);
}

// Two engines at once, as the game's new game may build one while the last
// game's search ends: one searches on a worker while the other is built and
// searches on this thread. Neither position is in the book or in any table,
// so both searches fill their tables as they go. Under ThreadSanitizer this
// shows that engines share nothing that a search changes.
TEST(ComputerMoveThread, TwoEnginesSearchAtOnceAsEachWouldAlone) {
  const char* first = "r2qr1k1/1b1nbppp/p2p1n2/1pp1p3/4P3/2PP1N1P/PPBN1PP1/R1BQR1K1 w - - 0 12";
  const char* second = "2rq1rk1/pb1nbppp/1p2pn2/2pp4/2PP4/1PN1PNP1/PB3PBP/2RQ1RK1 b - - 0 12";
  std::string firstMove, secondMove;
  {
    Engine one(first);
    one.PlyDepthSearched = 4;
    std::thread worker([&one] { one.AiPonderMove(); });
    Engine other(second);
    other.PlyDepthSearched = 4;
    other.AiPonderMove();
    worker.join();
    ASSERT_EQ(one.GetMoveHistory().size(), 1u);
    ASSERT_EQ(other.GetMoveHistory().size(), 1u);
    firstMove = PlayedMove(one);
    secondMove = PlayedMove(other);
  }
  EXPECT_EQ(firstMove, SearchedAlone(first));
  EXPECT_EQ(secondMove, SearchedAlone(second));
}

}  // namespace
