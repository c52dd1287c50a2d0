#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine.h"
#include "FileIO.h"
#include "LegalMoves.h"
#include "OpeningMove.h"
#include "TestBoards.h"

namespace {

// Plays moves on one board the way the engine records them: a full copy of the
// position before each move, the move, then the record.
class GameRecord : public ::testing::Test {
 protected:
  void Play(const std::string& text) {
    const CoordinateMove move = *ParseCoordinate(text);
    previous_ = board_;
    const MoveContent played = Board::MovePiece(board_, move.Src, move.Dst, ChessPieceType::Queen);
    FileIO::SaveCurrentGameMove(board_, previous_, record_, played);
  }

  Board board_{kStartFen};
  Board previous_;
  std::vector<OpeningMove> record_;
};

TEST_F(GameRecord, EntryHoldsThePositionsBeforeAndAfterAndTheMove) {
  Play("g1f3");
  ASSERT_EQ(record_.size(), 1u);
  EXPECT_EQ(record_[0].StartingFEN, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
  EXPECT_EQ(record_[0].EndingFEN, "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq -");
  ASSERT_EQ(record_[0].Moves.size(), 1u);
  EXPECT_EQ(record_[0].Moves[0].MovingPiecePrimary.SrcPosition, 62);
  EXPECT_EQ(record_[0].Moves[0].MovingPiecePrimary.DstPosition, 45);
  EXPECT_EQ(board_.RepeatedMove, 1);
  EXPECT_EQ(previous_.RepeatedMove, 1);
}

TEST_F(GameRecord, ThirdOccurrenceOfAPositionIsADraw) {
  // The knights go out and back: the position after g1f3 recurs at plies 5 and 9.
  const char* moves[] = {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8", "g1f3"};
  const int repeated[] = {1, 1, 1, 1, 2, 2, 2, 2, 3};
  for (std::size_t ply = 0; ply < std::size(moves); ++ply) {
    Play(moves[ply]);
    EXPECT_EQ(board_.RepeatedMove, repeated[ply]) << "ply " << ply + 1;
    EXPECT_EQ(previous_.RepeatedMove, repeated[ply]) << "ply " << ply + 1;
    EXPECT_EQ(board_.StaleMate, repeated[ply] == 3) << "ply " << ply + 1;
  }
}

TEST_F(GameRecord, CountKeepsItsMaximumAfterTheRepeatedPositionIsLeft) {
  for (const char* move : {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3"}) Play(move);
  ASSERT_EQ(board_.RepeatedMove, 2);
  for (const char* move : {"e7e5", "e2e4", "b8c6"}) {
    Play(move);
    EXPECT_EQ(board_.RepeatedMove, 2) << move;
    EXPECT_FALSE(board_.StaleMate) << move;
  }
}

TEST_F(GameRecord, RecurringPositionFindsTheMovePlayedFromItBefore) {
  for (const char* move : {"g1f3", "g8f6", "f3g1", "f6g8"}) Play(move);
  // Back at the start: the record repeats the first move.
  MoveContent bestMove;
  ASSERT_TRUE(Engine::FindPlayBookMove(bestMove, board_, record_));
  EXPECT_EQ(bestMove.MovingPiecePrimary.SrcPosition, 62);
  EXPECT_EQ(bestMove.MovingPiecePrimary.DstPosition, 45);
}

}  // namespace
