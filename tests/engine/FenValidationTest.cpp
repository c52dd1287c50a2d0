/*
 * Checks which FEN texts are accepted, what is said about the refused ones, and how the fifth
 * field is converted. A validity check gives either nothing or a sentence naming the problem, and
 * the reader gives a board or that same sentence. The fifth field needs care because standard FEN
 * counts half-moves there while the engine counts full moves, so the reader is told which of the
 * two the text holds. The refusals do not depend on that choice.
 */
#include <gtest/gtest.h>

#include "FenValidation.h"
#include "TestBoards.h"

namespace {

TEST(FenValidation, AcceptsPlayablePositions) {
  // The rows cover the limits of what is allowed: an en-passant square for either side, the two
  // counters left out, high counters, bare kings in opposite corners and a single castling right.
  const char* const texts[] = {
      kStartFen,
      "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
      "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3",
      "4k3/8/8/8/8/8/8/4K3 w - -",
      "8/8/8/8/8/8/8/K6k b - - 99 200",
      "4k3/8/8/8/8/8/8/4K2R w K - 0 1",
  };
  for (const char* text : texts) EXPECT_EQ(FenProblem(text), std::nullopt) << text;
}

TEST(FenValidation, RefusesWhatCannotBePlayed) {
  // Here it only matters that some problem is reported. The exact sentences are compared in the
  // ReadFen test, so a row may break more than one rule.
  const char* const texts[] = {
      "",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",  // one field
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 x",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN w KQkq - 0 1",  // short rank
      "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1",  // seven ranks
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkx - 0 1",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KK - 0 1",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9 0 1",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e3 0 1",    // no pawn passed over e3
      "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e3 0 1",  // e3 but White to move
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 -1",
      "rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQ - 0 1",     // no Black king
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBKR w KQkq - 0 1",   // two White kings
      "Pnbqkbnr/pppppppp/8/8/8/8/1PPPPPPP/RNBQKBNR w KQkq - 0 1",   // pawn on the last rank
      "4k3/8/8/8/8/8/8/p3K3 w - - 0 1",                             // pawn on the first rank
      "4k3/8/8/8/8/8/8/4K2r b - - 0 1",                             // White, not to move, in check
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR  w KQkq - 0 1",  // two spaces
  };
  // The quotes make the empty text and doubled spaces visible in a failure message.
  for (const char* text : texts) EXPECT_NE(FenProblem(text), std::nullopt) << '"' << text << '"';
}

TEST(ReadFen, GivesTheBoardWithTheCounterItWasAskedToReadOrWhyNot) {
  const std::string text = "4k3/8/8/8/8/8/8/4K2R w K - 21 40";
  // Read as half-moves, 21 becomes 10 full moves, since 21 / 2 is rounded down. Read as full
  // moves, the 21 is kept, so the text comes back unchanged. The sixth field stays 40 either way.
  const FenReading standard = ReadFen(text, FenCounter::HalfMoves);
  ASSERT_TRUE(standard.position);
  EXPECT_EQ(standard.problem, "");
  EXPECT_EQ(Board::Fen(false, *standard.position), "4k3/8/8/8/8/8/8/4K2R w K - 10 40");
  EXPECT_EQ(Board::Fen(false, *ReadFen(text, FenCounter::FullMoves).position), text);

  struct Case {
    const char* text;
    const char* problem;
  };
  // The sentences also fix which rule speaks first when several are broken. KQkqK repeats the K
  // but is reported as malformed, while KK gets the message about a repeated letter. With White to
  // move, e3 is refused for the side to move although a pawn stands on e4, and with Black to move
  // and no such pawn the message is about the pawn.
  const Case refused[] = {
      {"4k3/8/8/8/8/8/8/4K3 w -", "a FEN text has four to six fields separated by single spaces"},
      {"4k3/8/8/8/8/8/8/4K3  w - - 0 1", "a FEN text has four to six fields separated by single spaces"},
      {"4k3/8/8/8/8/8/4K3 w - - 0 1", "the placement field does not describe eight ranks of eight squares"},
      {"4k3/8/8/8/8/8/8/4K3 x - - 0 1", "the side to move is neither w nor b"},
      {"4k3/8/8/8/8/8/8/4K3 w KQkqK - 0 1", "the castling field is malformed"},
      {"4k3/8/8/8/8/8/8/4K3 w KK - 0 1", "the castling field repeats a letter"},
      {"4k3/8/8/8/8/8/8/4K3 w - e4 0 1", "the en-passant field is not a square on rank 3 or 6"},
      {"4k3/8/8/8/4P3/8/8/4K3 w - e3 0 1", "the en-passant square does not fit the side to move"},
      {"4k3/8/8/8/8/8/8/4K3 b - e3 0 1", "no pawn has just passed over the en-passant square"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 x", "the move counters are not decimal numbers"},
      {"4k2P/8/8/8/8/8/8/4K3 w - - 0 1", "a pawn stands on the first or last rank"},
      {"4k3/8/8/8/8/8/8/4K1K1 w - - 0 1", "each side needs exactly one king"},
      {"4k3/8/8/8/8/8/8/4K2r b - - 0 1", "the side not to move is in check"},
  };
  for (const Case& c : refused) {
    for (FenCounter counter : {FenCounter::FullMoves, FenCounter::HalfMoves}) {
      const FenReading reading = ReadFen(c.text, counter);
      // A refused text must leave the position empty, so a caller can test the position alone
      // before using it.
      EXPECT_FALSE(reading.position) << c.text;
      EXPECT_EQ(reading.problem, c.problem) << c.text;
    }
    // Both entry points have to give the same sentence, so a text checked first and read later is
    // not explained in two ways.
    EXPECT_EQ(FenProblem(c.text), c.problem);
  }
}

}  // namespace

#include "FenCounters.h"

namespace {

TEST(FenCounters, ConvertTheFifthFieldBetweenHalfAndFullMoves) {
  struct Case {
    const char* standard;
    const char* engine;
  };
  // Halving rounds down, 21 to 10, and the result stops at 255, so 600 half-moves give 255 and not
  // 300. A text with only four fields passes through as it is, with no counters added.
  const Case toEngine[] = {
      {"4k3/8/8/8/8/8/8/4K2R w K - 21 40", "4k3/8/8/8/8/8/8/4K2R w K - 10 40"},
      {"4k3/8/8/8/8/8/8/4K3 b - - 600 90", "4k3/8/8/8/8/8/8/4K3 b - - 255 90"},
      {"4k3/8/8/8/8/8/8/4K3 w - -", "4k3/8/8/8/8/8/8/4K3 w - -"},
  };
  for (const Case& c : toEngine) EXPECT_EQ(EngineFenFromStandard(c.standard), c.engine) << c.standard;
  // The way back doubles the count, 3 to 6. An odd half-move is therefore lost on a round trip: 21
  // becomes 10 and then 20.
  EXPECT_EQ(StandardFenFromEngine("4k3/8/8/8/8/8/8/R3K3 b - - 3 20"), "4k3/8/8/8/8/8/8/R3K3 b - - 6 20");
}

}  // namespace
