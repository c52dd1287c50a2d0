// The PGN panel of a long game on a small phone: every line can be brought
// into sight, and the text handed on is the game's.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "GameTestSupport.h"
#include "LegalMoves.h"

namespace {

using chess_testing::GameHarness;

// Quiet moves made on the game's engine as the board would make them, without ending the game.
void PlayQuietPlies(Engine& engine, int plies) {
  std::mt19937 random(7);
  for (int ply = 0; ply < plies; ++ply) {
    Board position(engine.ChessBoard);
    Engine::Regenerate(position);
    const std::vector<CoordinateMove> legal = LegalMoves(position);
    std::vector<CoordinateMove> quiet;
    for (const CoordinateMove& m : legal) {
      if (!position.Squares[m.Dst].Piece && m.Promotion == ChessPieceType::None) quiet.push_back(m);
    }
    if (quiet.empty()) quiet = legal;
    ASSERT_FALSE(quiet.empty()) << engine.FEN();
    for (int tries = 0;; ++tries) {
      ASSERT_LT(tries, 50) << engine.FEN();
      const CoordinateMove move = quiet[random() % quiet.size()];
      auto after = PlayLegalMove(position, move);
      if (!after || LegalMoves(*after).empty()) continue;
      ASSERT_TRUE(engine.MovePiece(move.Src, move.Dst));
      break;
    }
  }
}

std::string LastMoveText(const Engine& engine) { return engine.MoveHistory.back().PgnMove; }

TEST(PgnPanel, TheWholeTextOfALongGameScrollsIntoSightOnASmallPhone) {
  GameHarness t(360, 640);
  t.store().setString("2Player", "True");
  t.open("MainScene");
  GamePlay& g = t.game();
  PlayQuietPlies(*g.engine, 600);
  t.tapButton("MenuButton");
  t.tapButton("PGNButton");
  t.frames(1);
  ASSERT_GT(g.pgnView.lineCount(), 3 * g.pgnView.visibleLines());
  EXPECT_NE(t.h.platform.lastFrame().findTextContaining("[Date"), nullptr);
  // The wheel, then a drag upwards inside the text, then the End key: each goes further down.
  int first = g.pgnView.firstLine();
  t.h.platform.movePointer({180, 300});
  t.h.platform.turnWheel(-2);
  t.frames(1);
  EXPECT_GT(g.pgnView.firstLine(), first);
  first = g.pgnView.firstLine();
  t.h.platform.pressPointer({180, 400});
  t.frames(1);
  t.h.platform.movePointer({180, 250});
  t.frames(1);
  t.h.platform.releasePointer({180, 250});
  t.frames(1);
  EXPECT_GT(g.pgnView.firstLine(), first + 3);
  EXPECT_TRUE(t.active("PNGMenu"));  // a drag is no tap on the board or a button
  t.h.platform.pressKey(host::Key::End);
  t.frames(1);
  t.h.platform.releaseKey(host::Key::End);
  t.frames(1);
  EXPECT_EQ(g.pgnView.firstLine() + g.pgnView.visibleLines(), g.pgnView.lineCount());
  EXPECT_NE(t.h.platform.lastFrame().findTextContaining(LastMoveText(*g.engine)), nullptr);
  EXPECT_EQ(t.h.platform.lastFrame().findTextContaining("[Date"), nullptr);
  t.h.platform.pressKey(host::Key::Home);
  t.frames(1);
  EXPECT_EQ(g.pgnView.firstLine(), 0);
}

}  // namespace
