/*
 * Pins down the numbers and flags the static evaluation gives for small, hand-picked positions.
 * Each position is built from FEN text, evaluated in place on the board, and the result is read
 * back from the board's own fields. Scores are seen from White's side, so a gain for Black is
 * negative. The evaluation also takes a set of hash tables that can answer for a position already
 * scored, so tests that change a flag on the same position have to choose one that bypasses the
 * table. The last tests call the single-piece and pawn-wall helpers directly.
 */
#include <gtest/gtest.h>

#include "Evaluation.h"
#include "HashTables.h"
#include "TestBoards.h"

namespace {

// The evaluation writes its score and draw flags into the board it is given, so the board is
// returned instead of a number. It may also store the score in the tables, which stay with the
// caller and can affect later evaluations.
Board Scored(HashTables& tables, const std::string& fen) {
  Board board = GeneratedBoard(fen);
  Evaluation::EvaluateBoardScore(tables, board);
  return board;
}

TEST(Evaluation, ScoresOfKnownPositions) {
  HashTables tables;
  struct Case {
    const char* fen;
    int score;
  };
  // The first two rows differ only in the side to move and score 10 and -10, so in this symmetric
  // position the side to move gains 10. The lone pawns on a7 and a2 do not give mirrored numbers,
  // 194 against -324, so each has its own row.
  const Case cases[] = {
      {kStartFen, 10},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", -10},
      {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", 194},
      {"4k3/8/8/8/8/8/p7/4K3 w - - 0 1", -324},
      {"4k3/8/8/8/8/8/8/2BNK3 w - - 0 1", 596},
  };
  for (const Case& c : cases) {
    const Board board = Scored(tables, c.fen);
    EXPECT_EQ(board.Score, c.score) << c.fen;
    EXPECT_FALSE(board.InsufficientMaterial) << c.fen;
  }
}

TEST(Evaluation, InsufficientMaterialIsADraw) {
  HashTables tables;
  struct Case {
    const char* fen;
    bool insufficient;
  };
  const Case cases[] = {
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", true},     // kings only
      {"4k3/8/8/8/8/8/8/3NK3 w - - 0 1", true},    // a knight
      {"4k3/8/8/8/8/8/8/3BK3 w - - 0 1", true},    // a bishop
      {"3nk3/8/8/8/8/8/8/3BK3 w - - 0 1", true},   // bishop against knight
      {"3nk3/8/8/8/8/8/8/3NK3 w - - 0 1", false},  // two knights anywhere
      {"3bk3/8/8/8/8/8/8/3BK3 w - - 0 1", false},  // two bishops anywhere
      {"4k3/8/8/8/8/8/8/2BNK3 w - - 0 1", false},  // knight and bishop on one side
      {"4k3/8/8/8/8/8/8/3RK3 w - - 0 1", false},   // a rook
      {"4k3/8/8/8/8/8/P7/4K3 w - - 0 1", false},   // a pawn
  };
  for (const Case& c : cases) {
    const Board board = Scored(tables, c.fen);
    EXPECT_EQ(board.InsufficientMaterial, c.insufficient) << c.fen;
    EXPECT_EQ(board.StaleMate, c.insufficient) << c.fen;
    // Only the drawn positions have a fixed score. The others score by their pieces, so just their
    // flags are compared.
    if (c.insufficient) {
      EXPECT_EQ(board.Score, 0) << c.fen;
    }
  }
}

TEST(Evaluation, MateAndDrawFlagsDecideTheScore) {
  HashTables tables;
  struct Case {
    // A plain function pointer is enough because the lambdas capture nothing. Each one sets a
    // single field, so the score can be traced to that field alone.
    void (*mark)(Board&);
    int score;
  };
  const Case cases[] = {
      {[](Board& b) { b.BlackMate = true; }, 32767}, {[](Board& b) { b.WhiteMate = true; }, -32767},
      {[](Board& b) { b.FiftyMove = 50; }, 0},       {[](Board& b) { b.RepeatedMove = 3; }, 0},
      {[](Board& b) { b.StaleMate = true; }, 0},
  };
  for (const Case& c : cases) {
    // An en-passant square keeps the position out of the evaluation table.
    Board board = GeneratedBoard("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    // The flag has to be set before the evaluation, which reads it from the board and does not
    // work it out from the position.
    c.mark(board);
    Evaluation::EvaluateBoardScore(tables, board);
    EXPECT_EQ(board.Score, c.score);
  }
}

TEST(Evaluation, CheckBonusInAndOutOfTheEndgame) {
  HashTables tables;
  // Neither position goes through the evaluation table (en-passant square, endgame),
  // so each evaluation computes; the check flags are read as they stand.
  struct Case {
    const char* fen;
    int blackInCheck;
  };
  const Case cases[] = {
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", 70},
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", 80 + 10},
  };
  for (const Case& c : cases) {
    Board board = GeneratedBoard(c.fen);
    Evaluation::EvaluateBoardScore(tables, board);
    // The score without any check is the baseline, so the expected values hold the check bonus
    // alone and not the material. A check on Black is worth 70 with all pieces on the board and 90
    // in the rook ending, and a check on White costs White the same amount.
    const int quiet = board.Score;
    board.BlackCheck = true;
    Evaluation::EvaluateBoardScore(tables, board);
    EXPECT_EQ(board.Score - quiet, c.blackInCheck) << c.fen;
    // The first flag is cleared so that the next evaluation sees a check on White only.
    board.BlackCheck = false;
    board.WhiteCheck = true;
    Evaluation::EvaluateBoardScore(tables, board);
    EXPECT_EQ(board.Score - quiet, -c.blackInCheck) << c.fen;
  }
}

TEST(Evaluation, SecondPawnOnAFileIsDoubled) {
  // Squares count from 0 at a8 to 63 at h1, so 44 is e3, the rear one of the two White pawns on
  // the e-file.
  const Board board = GeneratedBoard("4k3/8/8/8/4P3/4P3/8/4K3 w - - 0 1");
  std::uint8_t knights = 0, bishops = 0;
  bool insufficient = true;
  // The tallies carry over from one call to the next, which is how a later pawn learns that its
  // file is already taken. They must start empty for each position.
  Evaluation::PawnTallies tallies;
  const int first =
      Evaluation::EvaluatePieceScore(board.Squares[44], 44, false, knights, bishops, insufficient, tallies);
  EXPECT_FALSE(insufficient) << "a pawn is mating material";
  EXPECT_EQ(tallies.whitePawnCount[4], 10);
  // Scoring the same square again with the same tallies stands in for a second pawn on the e-file.
  // Everything else about the square is equal, so the difference of 15 is the doubled-pawn penalty
  // alone.
  const int second =
      Evaluation::EvaluatePieceScore(board.Squares[44], 44, false, knights, bishops, insufficient, tallies);
  EXPECT_EQ(first - second, 15);
}

TEST(Evaluation, TableAnswersRepeatedPositionsButNeverZeroOrEnPassant) {
  HashTables tables;
  tables.MarkAncient();
  Board board = Scored(tables, "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
  ASSERT_NE(board.Score, 0);
  EXPECT_EQ(tables.SearchEval(board.ZobristHash), board.Score);
  board.BlackMate = true;  // the table answers before the mate test
  Evaluation::EvaluateBoardScore(tables, board);
  // 32767 is the score for a mated Black king, so any other value shows that the stored score was
  // returned before the flag was looked at.
  EXPECT_NE(board.Score, 32767);

  const Board passant = Scored(tables, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  EXPECT_NE(tables.SearchEval(passant.ZobristHash), passant.Score);
}

TEST(Evaluation, PawnWallOnlyInFrontOfAKingThatLeftItsSquare) {
  const Board board = GeneratedBoard("4k3/8/8/8/8/8/5PPP/6K1 w - - 0 1");
  // Square 54 is g2 and 62 is g1, so this is the pawn directly in front of the king.
  EXPECT_EQ(Evaluation::CheckPawnWall(board, 54, 62), 10);
  EXPECT_EQ(Evaluation::CheckPawnWall(board, 52, 62), 0) << "empty";
  // Callers may pass a square worked out by subtraction that lies outside 0 to 63. It has to count
  // as no pawn and must not be used as an index.
  EXPECT_EQ(Evaluation::CheckPawnWall(board, -2, 62), 0) << "off the board";
  const Board edge = GeneratedBoard("4k3/8/8/8/8/7P/8/K7 w - - 0 1");
  // Square 47 is h3 and 56 is a1. They are 9 apart, like a diagonal step, but that step wraps
  // around the board edge, so the distance alone must not decide.
  EXPECT_EQ(Evaluation::CheckPawnWall(edge, 47, 56), 0) << "h-file pawn is not in front of an a-file king";
  const Board black = GeneratedBoard("6k1/5ppp/8/8/8/8/8/4K3 w - - 0 1");
  EXPECT_EQ(Evaluation::CheckPawnWall(black, 14, 6), 10);
  EXPECT_EQ(Evaluation::CheckPawnWall(black, 14, 60), 0) << "a pawn of the other colour";
}

}  // namespace
