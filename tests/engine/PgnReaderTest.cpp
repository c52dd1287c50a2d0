/*
 * Checks how PGN text becomes games, and how single moves in SAN are matched and written.
 * PgnReader goes through the text, and each call of Next gives one numbered reading, holding
 * either a game or the problem that refused it, until an empty result ends the text. Moves are
 * kept as coordinates, so the tests compare whole games as one string. The last two tests use
 * MatchSan and SanText on single positions, one for each direction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Board.h"
#include "FenValidation.h"
#include "PgnReader.h"
#include "PieceValidMoves.h"
#include "SanMove.h"

namespace {

// Castling shows as the king's own move, such as e1g1, and a promotion adds the piece's letter, as
// in a7b8n.
std::string Coordinates(const PgnGame& game) {
  std::string text;
  for (const CoordinateMove& move : game.Moves) {
    if (!text.empty()) text += ' ';
    text += ToCoordinate(move);
  }
  return text;
}

// The position is taken without a check, so the FEN must be one that ReadFen accepts. The moves
// are generated here, before the board goes to MatchSan or SanText.
Board Position(const std::string& standardFen) {
  Board board = *ReadFen(standardFen, FenCounter::HalfMoves).position;
  PieceValidMoves::GenerateValidMoves(board);
  return board;
}

TEST(PgnReader, ReadsTagsAndTheMainLineAroundCommentsNagsVariationsAndMarks) {
  // The text sets several traps: the '*' inside the variation must not end the game, a variation
  // lies within another, and the '(' after the semicolon belongs to a comment and opens nothing.
  // "2.Nf3" has no space after its number, and "3..." repeats a number after the comment.
  const std::string text =
      "% an escape line\n"
      "[Event \"Club \\\"open\\\" \\\\ 2027\"]\n"
      "[White \"Anna\"]\n[Black \"Ben\"]\n[Result \"1-0\"]\n\n"
      "{opening comment} 1. e4 $1 e5 {a comment\nover two lines} 2.Nf3 Nc6 (2... d6 3. d4 (3. Bc4 Be7) exd4 *) "
      "3. Bb5!? ; rest of line ( is no variation\n"
      "3... a6?! 4. Ba4 Nf6 5. O-O Be7 1-0\n";
  PgnReader reader(text);
  const auto first = reader.Next();
  ASSERT_TRUE(first && first->Game) << (first ? first->Problem : "no game");
  EXPECT_EQ(first->Number, 1);
  const PgnGame& game = *first->Game;
  EXPECT_EQ(game.Tag("Event"), "Club \"open\" \\ 2027");
  EXPECT_EQ(game.Tag("White"), "Anna");
  // A tag the game lacks reads as an empty string, not as an error.
  EXPECT_EQ(game.Tag("Site"), "");
  EXPECT_EQ(game.Tags.size(), 4u);
  EXPECT_EQ(game.Result, "1-0");
  // Without a FEN tag the game still carries a start position, the usual one.
  EXPECT_EQ(game.StartFen, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  EXPECT_EQ(Coordinates(game), "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7");
  EXPECT_FALSE(reader.Next()) << "one game in the text";
}

TEST(PgnReader, ReadsManyGamesAndGoesOnAfterABadOne) {
  const std::string text =
      "[White \"A\"]\n\n1. d4 d5 1/2-1/2\n\n"
      "[White \"B\"]\n[Black \"C\"]\n\n1. e4 e5 2. Ke3 Nc6 0-1\n\n"
      "[White \"D\"]\n\n1. c4\n"  // no result: the next tags begin the next game
      "[White \"E\"]\n\n1. Nf3 *";
  PgnReader reader(text);
  std::vector<PgnGameReading> readings;
  while (auto reading = reader.Next()) readings.push_back(std::move(*reading));
  ASSERT_EQ(readings.size(), 4u);
  // A refused game keeps its number, so the games after it are still counted by their place in the
  // text.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(readings[i].Number, i + 1);
  ASSERT_TRUE(readings[0].Game);
  EXPECT_EQ(readings[0].Game->Result, "1/2-1/2");
  EXPECT_FALSE(readings[1].Game);
  // The king on e1 cannot reach e3 in one move. The rest of that game, "Nc6 0-1", is skipped and
  // makes no reading of its own.
  EXPECT_EQ(readings[1].Problem, "game 2 (B - C), move 2. Ke3: not a legal move");
  ASSERT_TRUE(readings[2].Game);
  EXPECT_EQ(Coordinates(*readings[2].Game), "c2c4");
  // The third game breaks off at the next tag without a result, and is read as unfinished.
  EXPECT_EQ(readings[2].Game->Result, "*");
  ASSERT_TRUE(readings[3].Game);
  EXPECT_EQ(readings[3].Game->Tag("White"), "E");
}

TEST(PgnReader, StartsFromTheFenTagInTheEnginesDialect) {
  // Black to move on move 12 with a half-move clock of 10: five full moves in the engine's count.
  const auto reading =
      ReadFirstPgnGame("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K2R b K - 10 12\"]\n\n12... Kd7 13. O-O Kc6 *");
  ASSERT_TRUE(reading.Game) << reading.Problem;
  EXPECT_EQ(reading.Game->StartFen, "4k3/8/8/8/8/8/4P3/4K2R b K - 5 12");
  EXPECT_EQ(Coordinates(*reading.Game), "e8d7 e1g1 d7c6");
}

TEST(PgnReader, BadGamesLoadNothingAndNameTheGameAndTheMove) {
  // One fault refuses the whole game, even after good moves. A fault in a move names its number,
  // with three dots for Black as in "1... Zf6", while faults in comments, tags and brackets name
  // the line or only the game.
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"1. e4 e5 2. Qh5 Nc6 3. Qxe8 *", "game 1, move 3. Qxe8: not a legal move"},
      {"[White \"W\"]\n[Black \"B\"]\n1. e4 Zf6 *", "game 1 (W - B), move 1... Zf6: unknown piece letter 'Z'"},
      {"1. Pe4 *", "game 1, move 1. Pe4: unknown piece letter 'P'"},
      {"1. e4 e5 2. Nf3 Nc6 3. Ne5xx *", "game 1, move 3. Ne5xx: 'Ne5xx' names no square to move to"},
      {"1. e9 *", "game 1, move 1. e9: 'e9' names no square to move to"},
      {"[White \"W\" \n1. e4 *", "game 1: broken tag on line 1: no ']' after the value of White"},
      {"[White W]\n1. e4 *", "game 1: broken tag on line 1: the value of White has no opening quote"},
      {"[White \"open\n1. e4 *", "game 1: broken tag on line 1: the value of White is not closed"},
      {"1. e4 {never closed e5 *", "game 1: the comment opened on line 1 is not closed"},
      {"1. e4 (1. d4 d5 *", "game 1: a variation is not closed"},
      {"1. e4 ) e5 *", "game 1: a ')' on line 1 closes no variation"},
      {"[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n1. e4 *", "game 1: its FEN tag cannot be played from"},
      {"[Variant \"Chess960\"]\n1. e4 *", "game 1: the variant Chess960 is not played here"},
      // Knights on c3 and g1 both reach e2.
      {"1. e3 a6 2. Nc3 a5 3. Ne2 *", "game 1, move 3. Ne2: ambiguous: more than one piece can make it"},
      {"[FEN \"4k3/P7/8/8/8/8/8/4K3 w - - 0 1\"]\n1. a8 *", "game 1, move 1. a8: the promotion piece is missing"},
      {"1. e4=Q *", "game 1, move 1. e4=Q: not a promotion"},
      {"1. e4 \x01 *", "game 1: unexpected byte 0x01"},
  };
  for (const auto& c : cases) {
    const auto reading = ReadFirstPgnGame(c.text);
    EXPECT_FALSE(reading.Game) << c.text;
    // Only the beginning is compared, so a problem may go on with further detail after the
    // expected words.
    EXPECT_EQ(reading.Problem.substr(0, std::string(c.problem).size()), c.problem) << c.text;
  }
}

TEST(PgnReader, AnEmptyTextHoldsNoGameAndAGameWithoutMovesIsAGame) {
  EXPECT_FALSE(PgnReader("  \n% only an escape\n").Next());
  // ReadFirstPgnGame returns a reading even for an empty text, just one without a game, whereas
  // Next returns nothing.
  EXPECT_FALSE(ReadFirstPgnGame("").Game);
  const auto reading = ReadFirstPgnGame("[White \"A\"]\n\n*");
  ASSERT_TRUE(reading.Game);
  EXPECT_TRUE(reading.Game->Moves.empty());
}

TEST(PgnReader, ATooLongGameIsRefusedNotRead) {
  std::string text;
  // Four plies a round, with one round more than the limit divided by four, always exceed the
  // limit: for 10000 that is 2501 rounds, or 10004 plies. The knights return home each round, so
  // every move stays legal and only the length can refuse the game.
  for (std::size_t i = 0; i < PgnReader::MaxPlies / 4 + 1; ++i) text += "Nf3 Nf6 Ng1 Ng8 ";
  const auto reading = ReadFirstPgnGame(text);
  EXPECT_FALSE(reading.Game);
  EXPECT_NE(reading.Problem.find("more than 10000 moves"), std::string::npos) << reading.Problem;
}

TEST(SanMove, MatchesCastlingEnPassantPromotionsAndDisambiguation) {
  // Matching is lenient about form: zeros serve for castling, the 'x' and the '=' may be left out,
  // and a '+' is accepted even where no check is given, as in "O-O-O+". In the case of Qa1e5 the
  // queens on a5, a1 and e1 all reach e5, so neither file nor rank alone would do. Ng1f3 finds
  // nothing because g1 is empty.
  const struct {
    const char* fen;
    const char* san;
    const char* move;
  } cases[] = {
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "O-O", "e1g1"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "0-0-0", "e1c1"},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "O-O-O+", "e8c8"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "exd6", "e5d6"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "ed6", "e5d6"},
      {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "axb8=N", "a7b8n"},
      {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a8Q+", "a7a8q"},
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "Nbd2", "b1d2"},
      {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "R1a3", "a1a3"},
      {"4k3/8/8/Q7/8/8/8/Q3Q2K w - - 0 1", "Qa1e5", "a1e5"},
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "Ng1f3?", "none"},
      // The knight on e2 is pinned: Nc3 names the one knight that may go.
      {"4k3/4r3/8/8/8/8/4N3/1N2K3 w - - 0 1", "Nc3", "b1c3"},
  };
  for (const auto& c : cases) {
    Board board = Position(c.fen);
    const SanMatch match = MatchSan(board, c.san);
    const std::string found = match.Move ? ToCoordinate(*match.Move) : "none";
    EXPECT_EQ(found, c.move) << c.fen << " " << c.san << ": " << match.Problem;
  }
}

TEST(SanMove, WritesTheMoveWithItsCheckOrMateMark) {
  // Writing is strict where matching is lenient: the capture's 'x' and the promotion's '=' are
  // always there in these cases. Qh5 gets no mark because the pawn on f7 shields the king, and
  // R1a3 needs the rank because both rooks stand on the a-file.
  const struct {
    const char* fen;
    const char* move;
    const char* san;
  } cases[] = {
      {"rnbqkbnr/pppp1ppp/8/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR w KQkq - 0 1", "d1h5", "Qh5"},
      {"r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 0 1", "h5f7", "Qxf7#"},
      {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", "O-O-O"},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "h1h8", "Rh8+"},
      {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8n", "axb8=N"},
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "Nbd2"},
      {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1a3", "R1a3"},
  };
  for (const auto& c : cases) {
    Board board = Position(c.fen);
    // The parsed move is used without a check, so each entry in the table must be a well-formed
    // coordinate move.
    EXPECT_EQ(SanText(board, *ParseCoordinate(c.move)), c.san) << c.fen;
  }
}

}  // namespace
