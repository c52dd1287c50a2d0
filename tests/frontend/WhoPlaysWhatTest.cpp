// Who plays what is the player's at any moment: whatever the player changes
// while the computer waits for its 0.1 s or thinks, the move in flight lands
// only if it is still the computer's move on the same position, and the
// computer then moves if and only if it is its turn.
#include <chrono>
#include <thread>

#include "GameTestSupport.h"

namespace {

using chess_testing::GameHarness;
constexpr ChessPieceColor W = ChessPieceColor::White, B = ChessPieceColor::Black;

struct Case {
  const char* what;
  std::vector<const char*> operations;  // the game screen's operations, by the buttons' names
  const char* playerMove;               // then played by the player ("" for none)
  std::vector<ChessPieceColor> movers;  // who made each move of the game, at the end
  ChessPieceColor human;
};

const Case kCases[] = {
    {"Sides once", {"ChangeSides"}, "", {W}, B},
    {"Sides once, then the player's move as Black", {"ChangeSides"}, "e7e5", {W, B, W}, B},
    {"Sides twice", {"ChangeSides", "ChangeSides"}, "", {W, B}, W},
    {"two players", {"TogglePlayer"}, "", {W}, W},
    {"two players and back to one", {"TogglePlayer", "TogglePlayer"}, "", {W, B}, W},
    {"New Game", {"NewGame"}, "", {}, W},
    {"Play the Other Side", {"PlayOtherSide"}, "", {W}, B},
    {"Undo", {"Undo"}, "", {}, W},
};

std::vector<ChessPieceColor> Movers(GameHarness& t) {
  std::vector<ChessPieceColor> movers;
  for (const MoveContent& move : t.game().engine()->GetMoveHistory())
    movers.push_back(move.MovingPiecePrimary.PieceColor);
  return movers;
}

TEST(WhoPlaysWhat, AChangeWhileTheComputerWaitsOrThinksLeavesEachSideToItsPlayer) {
  for (bool thinking : {false, true}) {
    for (const Case& c : kCases) {
      const std::string context = std::string(c.what) + (thinking ? ", while it thinks" : ", while it waits");
      std::atomic<bool> released{false};
      GameHarness t;
      struct Release {
        std::atomic<bool>& flag;
        ~Release() { flag = true; }
      } release{released};
      t.store().setString("FEN", Engine::StartFen);
      t.open("MainScene");
      // Searches run until released, or stopped as a real one stops when dropped.
      t.game().SetComputerMove([&released](ComputerSearch& search) {
        while (!released && !search.Stopped()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return search.Run();
      });
      t.tapMove("e2", "e4");
      ASSERT_TRUE(t.game().ComputerPending()) << context;
      if (thinking) {
        t.frames(8);  // past the 0.1 s
        ASSERT_TRUE(t.game().ComputerThinking()) << context;
      }
      for (const char* operation : c.operations) t.send(operation);
      released = true;
      t.waitForComputer();
      if (*c.playerMove) {
        const std::string move = c.playerMove;
        t.tapMove(move.substr(0, 2), move.substr(2, 2));
        t.waitForComputer();
      }
      t.frames(20);  // nothing more comes
      t.waitForComputer();
      EXPECT_EQ(Movers(t), c.movers) << context;
      EXPECT_EQ(t.game().engine()->HumanPlayer, c.human) << context;
      const ChessPieceColor toMove = c.movers.size() % 2 == 0 ? W : B;
      EXPECT_EQ(t.game().engine()->WhoseMove(), toMove) << context;
      EXPECT_FALSE(t.game().ComputerBusy()) << context;
    }
  }
}

}  // namespace
