// The computer's move on a worker thread while the main thread keeps reading
// the board and the progress, as the game screen does every frame. Run under
// ThreadSanitizer this shows what the two threads share is synchronised.
#include <gtest/gtest.h>

#include <thread>

#include "Engine.h"
#include "Search.h"

namespace {

TEST(ComputerMoveThread, MainThreadReadsTheBoardWhileTheWorkerSearches) {
  Engine engine("r2q1rk1/pp1b1ppp/2n1pn2/3p4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 11");  // not in the book
  engine.PlyDepthSearched = 4;
  engine.Thinking = true;  // as the game screen marks it before starting the job
  std::thread worker([&engine] { engine.AiPonderMove(); });

  int frames = 0, pieces = 0;
  do {
    {
      std::lock_guard lock(engine.BoardMutex);
      for (int s = 0; s < 64; ++s) pieces += engine.ChessBoard.Squares[s].Piece.has_value();
      if (!engine.MoveHistory.empty()) pieces += static_cast<int>(engine.MoveHistory.back().PgnMove.size());
    }
    const int percent = Search::progress;
    EXPECT_GE(percent, 0);
    EXPECT_LE(percent, 100);
    engine.PlyDepthSearched = 4;  // the menu may write the settings meanwhile
    ++frames;
    std::this_thread::yield();
  } while (engine.Thinking);
  worker.join();
  EXPECT_GT(frames, 0);
  EXPECT_GT(pieces, 0);
  ASSERT_EQ(engine.MoveHistory.size(), 1u);
  EXPECT_EQ(engine.WhoseMove(), ChessPieceColor::Black);
}

}  // namespace
