/*
 * Checks the computer's turn: AiPonderMove takes a move from the opening book or searches for one,
 * plays it on the engine's own game and records it in the history. The tests set the position and
 * the depth or opponent level first, make the call, and then read the history, the node counters
 * and the game state. Several tests compare two engines and rely on the search being repeatable,
 * so that equal settings give equal node counts and the same move.
 */
#include <gtest/gtest.h>

#include "Engine.h"

namespace {

TEST(ComputerMove, OpeningBookFirstThenTheSearch) {
  Engine engine;
  engine.HumanPlayer = ChessPieceColor::Black;
  engine.pvLine = "unchanged";
  engine.AiPonderMove();
  ASSERT_EQ(engine.GetMoveHistory().size(), 1u);
  EXPECT_EQ(engine.GetMoveHistory().back().PgnMove, "e4");
  // No nodes and an untouched pvLine show that the move came from the book without any search.
  EXPECT_EQ(engine.NodesSearched, 0);
  EXPECT_EQ(engine.pvLine, "unchanged");
  EXPECT_FALSE(engine.Thinking);
  EXPECT_EQ(engine.GetGameRecord().size(), 1u);

  // Near the fifty-move rule the book is left alone.
  Engine late("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 46 60");
  // This is the start placement, for which the book has a move, but with the halfmove clock at 46.
  // Nodes above zero therefore mean that the book was passed over.
  late.PlyDepthSearched = 3;
  late.AiPonderMove();
  ASSERT_EQ(late.GetMoveHistory().size(), 1u);
  EXPECT_GT(late.NodesSearched, 0);
}

TEST(ComputerMove, MarksMateAndCheckAndPromotesToAQueen) {
  struct Case {
    const char* fen;
    const char* suffix;
    bool mate;
  };
  const Case cases[] = {
      {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "#", true},  // Ra8#
      {"k7/2P5/1K6/8/8/8/8/8 w - - 0 1", "#", true},     // c8=Q#
  };
  for (const Case& c : cases) {
    Engine engine(c.fen);
    engine.PlyDepthSearched = 3;
    engine.AiPonderMove();
    ASSERT_EQ(engine.GetMoveHistory().size(), 1u) << c.fen;
    EXPECT_TRUE(engine.GetMoveHistory().back().PgnMove.ends_with(c.suffix)) << engine.GetMoveHistory().back().PgnMove;
    EXPECT_EQ(engine.GetBlackMate(), c.mate) << c.fen;
    EXPECT_FALSE(engine.Thinking);
  }
  // A rook on c8 would mate as well, so the "#" checked above does not prove a queen. Square 2 is
  // c8, and its piece settles it.
  Engine promotion("k7/2P5/1K6/8/8/8/8/8 w - - 0 1");
  promotion.PlyDepthSearched = 3;
  promotion.AiPonderMove();
  EXPECT_EQ(promotion.GetPieceTypeAt(2), ChessPieceType::Queen);
}

TEST(ComputerMove, NoMoveWhenTheSideToMoveIsMatedOrStalemated) {
  const char* const fens[] = {
      "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3",  // mated
      "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1",                                 // stalemated
  };
  for (const char* fen : fens) {
    Engine engine(fen);
    engine.AiPonderMove();
    EXPECT_TRUE(engine.GetMoveHistory().empty()) << fen;
    // The whole FEN is compared, so the side to move and both counters must stay as they were too.
    EXPECT_EQ(engine.FEN(), fen);
    EXPECT_TRUE(engine.IsGameOver()) << fen;
    EXPECT_FALSE(engine.Thinking);
  }
}

TEST(ComputerMove, UndoTakesBackTheHumanMoveAndTheReplyWithTheirCaptures) {
  // The human takes the knight; the computer's best reply takes the bishop back.
  Engine engine("4k3/8/3p4/4n3/8/8/8/B3K3 w - - 0 1");
  engine.PlyDepthSearched = 3;
  const std::string before = engine.FEN();
  // Square 56 is a1 and 28 is e5, the long diagonal that the bishop takes along.
  ASSERT_TRUE(engine.IsValidMove(56, 28));
  ASSERT_TRUE(engine.MovePiece(56, 28));  // Bxe5
  engine.AiPonderMove();                  // dxe5
  ASSERT_EQ(engine.GetMoveHistory().size(), 2u);
  EXPECT_EQ(engine.GetMoveHistory().back().PgnMove, "dxe5");
  EXPECT_EQ(engine.PiecesTakenCount.BlackKnight, 1);
  EXPECT_EQ(engine.PiecesTakenCount.WhiteBishop, 1);

  // TrainingMode is off here, so a single Undo takes back two plies, the computer's dxe5 and the
  // human's Bxe5, and both capture counts return to zero.
  engine.Undo();
  EXPECT_EQ(engine.FEN(), before);
  EXPECT_TRUE(engine.GetMoveHistory().empty());
  EXPECT_TRUE(engine.GetGameRecord().empty());
  EXPECT_EQ(engine.PiecesTakenCount.BlackKnight, 0);
  EXPECT_EQ(engine.PiecesTakenCount.WhiteBishop, 0);
  engine.Undo();
  EXPECT_EQ(engine.PiecesTakenCount.WhiteBishop, 0) << "never below zero";
}

}  // namespace

namespace {

// A middle game out of the book, with many moves to choose from.
constexpr const char* kMiddleGame = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 1 9";

TEST(ComputerMove, AStoppedSearchStillPlaysALegalMove) {
  Engine engine(kMiddleGame);
  // The search works on a copy, while the move it returns is checked below against the engine's
  // own board, where White is still to move.
  Board position(engine.GetBoard());
  Engine::Regenerate(position);
  engine.Context().stop = true;  // before any root move is searched whole
  const MoveContent move = engine.ChooseComputerMove(position);
  // A piece type of None would mean that no move was chosen at all.
  ASSERT_NE(move.MovingPiecePrimary.PieceType, ChessPieceType::None);
  EXPECT_TRUE(engine.IsValidMove(move.MovingPiecePrimary.SrcPosition, move.MovingPiecePrimary.DstPosition));
}

TEST(ComputerMove, AStopLeftFromTheMoveBeforeDoesNotCutTheNextShort) {
  Engine stopped(kMiddleGame), fresh(kMiddleGame);
  for (Engine* engine : {&stopped, &fresh}) engine->PlyDepthSearched = 3;
  stopped.Context().stop = true;
  stopped.AiPonderMove();
  fresh.AiPonderMove();
  ASSERT_EQ(stopped.GetMoveHistory().size(), 1u);
  EXPECT_EQ(stopped.GetMoveHistory().back().PgnMove, fresh.GetMoveHistory().back().PgnMove);
  // The same move could also come out of a search cut short by luck. The equal node count shows
  // that the leftover stop flag was cleared before the search began.
  EXPECT_EQ(stopped.NodesSearched, fresh.NodesSearched);
}

TEST(ComputerMove, ADepthLimitShortensThePlainSearch) {
  Engine limited(kMiddleGame), shallow(kMiddleGame);
  limited.PlyDepthSearched = 5;
  // The smaller of the two depths must win: 5 limited to 2 has to visit as many nodes as a plain
  // search at depth 2.
  limited.DepthLimit = 2;
  shallow.PlyDepthSearched = 2;
  limited.AiPonderMove();
  shallow.AiPonderMove();
  EXPECT_EQ(limited.NodesSearched, shallow.NodesSearched);
  EXPECT_EQ(limited.GetMoveHistory().back().PgnMove, shallow.GetMoveHistory().back().PgnMove);
}

}  // namespace

namespace {

TEST(ComputerMove, ADepthLimitShortensALadderLevelsSearchToo) {
  // Two levels that always play their search's best: Igor four plies deep, Mia two.
  const OpponentLevel* deep = Opponent::Level(25);
  const OpponentLevel* shallow = Opponent::Level(10);
  // The comparison below holds only while these two levels differ in depth and use neither random
  // choices nor extra depth. If the level table is changed, these lines stop the test here instead
  // of letting it fail on puzzling node counts.
  ASSERT_EQ(deep->Depth, 4);
  ASSERT_EQ(shallow->Depth, 2);
  ASSERT_EQ(deep->RandomPercent + deep->ChoicePercent + deep->DeeperBelowNodes, 0);
  ASSERT_EQ(shallow->RandomPercent + shallow->ChoicePercent + shallow->DeeperBelowNodes, 0);
  Engine limited(kMiddleGame), twoPlies(kMiddleGame), full(kMiddleGame);
  limited.SetOpponentLevel(25, 1);
  full.SetOpponentLevel(25, 1);
  twoPlies.SetOpponentLevel(10, 1);
  limited.DepthLimit = 2;
  // The limited level 25 must match level 10, since 4 plies cut to 2 equal Mia's depth. The
  // unlimited engine guards against a limit that is applied everywhere or a depth that is ignored.
  for (Engine* engine : {&limited, &twoPlies, &full}) engine->AiPonderMove();
  EXPECT_EQ(limited.NodesSearched, twoPlies.NodesSearched);
  EXPECT_EQ(limited.GetMoveHistory().back().PgnMove, twoPlies.GetMoveHistory().back().PgnMove);
  EXPECT_GT(full.NodesSearched, limited.NodesSearched) << "without the limit the level searches its own depth";
}

}  // namespace

namespace {

TEST(ComputerMove, TheStrongSearchsUnderPromotionIsPlayedAsChosen) {
  struct Case {
    const char* fen;
    int level;
    std::uint8_t square;
    ChessPieceType piece;
    const char* san;
    const char* coordinate;
  };
  const Case cases[] = {
      // Only the knight mates; the queen gives no check.
      {"5nbr/4Ppkp/6pp/8/8/8/8/4K3 w - - 0 1", 31, 4, ChessPieceType::Knight, "e8=N#", "e7e8n"},
      // The queen would allow ...Rc4+ and stalemate after the capture; the rook wins.
      {"8/2P5/8/8/3r4/8/2K5/k7 w - - 0 1", 35, 2, ChessPieceType::Rook, "c8=R", "c7c8r"},
  };
  for (const Case& c : cases) {
    Engine engine(c.fen);
    engine.SetOpponentLevel(c.level, 1);
    engine.AiPonderMove();
    ASSERT_EQ(engine.GetMoveHistory().size(), 1u) << c.fen;
    EXPECT_EQ(engine.GetPieceTypeAt(c.square), c.piece) << c.fen;
    EXPECT_EQ(engine.GetMoveHistory().back().PgnMove, c.san);
    // The stored game replays to the same piece.
    EXPECT_EQ(engine.GameMoves(), c.coordinate);
    // The replay starts from the case's FEN and has only the coordinate text to go by. Without the
    // final letter, as in "e7e8n", it could not tell a knight from a queen, and the two FENs would
    // differ.
    Engine replayed;
    ASSERT_TRUE(replayed.ReplayGame(c.fen, engine.GameMoves()));
    EXPECT_EQ(replayed.FEN(), engine.FEN());
  }
}

}  // namespace
