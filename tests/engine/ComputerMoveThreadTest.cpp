// The computer's move on a worker thread while the main thread keeps reading
// the board and the progress, as the game screen does every frame. Run under
// ThreadSanitizer this shows what the two threads share is synchronised.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "ComputerSearch.h"
#include "Engine.h"

namespace {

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

TEST(ComputerMoveThread, TheGameReadsAndChangesItsEngineWithoutALockWhileTheSearchRunsOnACopy) {
  Engine engine("r2q1rk1/pp1b1ppp/2n1pn2/3p4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 11");  // not in the book
  engine.PlyDepthSearched = 4;
  engine.pvLine = "before";
  ComputerSearch search = engine.PrepareComputerMove();
  std::atomic<bool> done{false};
  ComputerMoveResult result;
  std::thread worker([&search, &result, &done] {
    result = search.Run();
    done = true;
  });

  // The game's thread goes on as a frame does: it reads the board, the
  // history and the progress, and writes the settings, with no lock at all.
  int frames = 0, pieces = 0;
  do {
    for (int s = 0; s < 64; ++s) pieces += engine.GetBoard().Squares[s].Piece.has_value();
    pieces += static_cast<int>(engine.GetMoveHistory().size() + engine.FEN().size());
    // The counters and the line a search used to write into the engine meanwhile.
    pieces += static_cast<int>(engine.pvLine.size()) + (engine.NodesSearched + engine.NodesQuiessence > 0);
    const int percent = engine.Progress();
    EXPECT_GE(percent, 0);
    EXPECT_LE(percent, 100);
    engine.PlyDepthSearched = 2;  // taken by the search when it was prepared, not now
    engine.HumanPlayer = ChessPieceColor::Black;
    ++frames;
    std::this_thread::yield();
  } while (!done);
  worker.join();
  EXPECT_GT(frames, 0);
  EXPECT_GT(pieces, 0);
  EXPECT_TRUE(engine.GetMoveHistory().empty()) << "the search played nothing on the game";
  EXPECT_EQ(engine.pvLine, "before") << "nor wrote the game's counters";
  ASSERT_TRUE(result.move.has_value());

  ASSERT_TRUE(engine.PlayComputerMove(result));
  ASSERT_EQ(engine.GetMoveHistory().size(), 1u);
  EXPECT_EQ(engine.WhoseMove(), ChessPieceColor::Black);
  EXPECT_EQ(engine.NodesSearched, result.nodes);
  EXPECT_GT(engine.NodesSearched, 0);
  EXPECT_EQ(engine.pvLine, result.line);
  EXPECT_NE(engine.pvLine, "before");
  EXPECT_EQ(PlayedMove(engine), SearchedAlone("r2q1rk1/pp1b1ppp/2n1pn2/3p4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 11"))
      << "searched at the depth it was prepared with, as alone";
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
