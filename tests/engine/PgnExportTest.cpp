/*
 * Checks the PGN text written for a game: the tags and their order, the blank line, the wrapped
 * movetext and the closing result, and then the shorter panel form. Each test plays moves on an
 * engine, copies its history into a PGN::Game through Record, adjusts fields such as the date or
 * the termination, and compares the text. Squares are numbered from a8 = 0 row by row to h1 = 63,
 * so 53 to 45 is f2 to f3.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "Engine.h"
#include "PGN.h"

namespace {

// "[Date "YYYY.MM.DD"]": four digits, a dot, two, a dot, two.
bool IsDateTag(const std::string& line) {
  // A small 'd' stands for one digit and every other character for itself, which works because the
  // literal part of the tag holds no small 'd'.
  const std::string shape = "[Date \"dddd.dd.dd\"]";
  if (line.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    // isdigit is undefined for negative values, which a plain char can have, hence the cast.
    if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != shape[i]) return false;
  }
  return true;
}

// getline drops the final LF without adding an empty line after it, but keeps any '\r' as part of
// the line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The values are given by position, so they must follow the order of PGN::Game's fields. The
// result is the caller's word and is not derived from the moves.
PGN::Game Record(Engine& engine, PGN::Result result) {
  return {engine.GetMoveHistory(), "Player", "Pip (540)", result, engine.HistoryStartFEN, "", "", "", {}};
}

TEST(PgnExport, SevenTagsInOrderThenABlankLineTheMovesAndTheResult) {
  Engine engine;
  engine.TrainingMode = true;
  ASSERT_TRUE(engine.MovePiece(53, 45));  // f3
  ASSERT_TRUE(engine.MovePiece(12, 28));  // e5
  ASSERT_TRUE(engine.MovePiece(54, 38));  // g4
  ASSERT_TRUE(engine.MovePiece(3, 39));   // Qh4#
  PGN::Game game = Record(engine, PGN::Result::Black);
  game.termination = "normal";
  const std::string text = PGN::ExportText(game);

  EXPECT_EQ(text.find('\r'), std::string::npos) << "LF line ends only";
  const std::vector<std::string> lines = Lines(text);
  // Eight tags, the blank line and one line of moves. The assertion stops the test before the
  // indexes below could run past the end.
  ASSERT_EQ(lines.size(), 10u) << text;
  EXPECT_EQ(lines[0], "[Event \"Casual game\"]");
  EXPECT_EQ(lines[1], "[Site \"Pocket Chess\"]");
  // No date was set on the game, so only the tag's shape can be checked.
  EXPECT_TRUE(IsDateTag(lines[2])) << lines[2];
  EXPECT_EQ(lines[3], "[Round \"-\"]");
  EXPECT_EQ(lines[4], "[White \"Player\"]");
  EXPECT_EQ(lines[5], "[Black \"Pip (540)\"]");
  EXPECT_EQ(lines[6], "[Result \"0-1\"]");
  EXPECT_EQ(lines[7], "[Termination \"normal\"]");
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "1. f3 e5 2. g4 Qh4# 0-1");
  EXPECT_TRUE(text.ends_with("0-1\n"));
}

TEST(PgnExport, AGameFromAPositionNamesItInStandardFenWithTheClockAndHowItEnded) {
  // The engine's fifth field counts full moves: 3 of them are 6 half-moves.
  Engine engine("4k3/8/8/8/8/8/8/R3K3 b - - 3 20");
  engine.TrainingMode = true;
  ASSERT_TRUE(engine.MovePiece(4, 3));    // Kd8
  ASSERT_TRUE(engine.MovePiece(56, 48));  // Ra2
  PGN::Game game = Record(engine, PGN::Result::Tie);
  game.timeControl = "180+2";
  game.termination = "time forfeit";
  game.date = "2027.01.02";
  const std::string text = PGN::ExportText(game);
  // One search over adjoining lines fixes the order of the tags as well as their values. Black
  // moves first at move 20, so the text opens with "20..." and White's reply is numbered 21.
  EXPECT_NE(text.find("[Result \"1/2-1/2\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/8/R3K3 b - - 6 20\"]\n"
                      "[TimeControl \"180+2\"]\n[Termination \"time forfeit\"]\n\n20... Kd8 21. Ra2 1/2-1/2\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("[Date \"2027.01.02\"]"), std::string::npos);
}

TEST(PgnExport, AnUnfinishedGameSaysSoAndEndsInTheAsterisk) {
  Engine engine;
  engine.TrainingMode = true;
  ASSERT_TRUE(engine.MovePiece(52, 36));
  PGN::Game game = Record(engine, PGN::Result::Ongoing);
  const std::string text = PGN::ExportText(game);
  // The game's termination was left empty; for an ongoing game the export fills in "unterminated"
  // itself.
  EXPECT_NE(text.find("[Result \"*\"]\n[Termination \"unterminated\"]\n\n1. e4 *\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("TimeControl"), std::string::npos) << "no clock, no tag";
  EXPECT_EQ(text.find("SetUp"), std::string::npos);
}

TEST(PgnExport, LongMovetextIsWrappedUnderEightyColumnsBetweenWords) {
  Engine engine;
  engine.TrainingMode = true;
  // Knights out and back, forty times: 160 plies of words.
  const std::pair<int, int> cycle[] = {{62, 45}, {6, 21}, {45, 62}, {21, 6}};
  for (int i = 0; i < 40; ++i)
    for (auto [from, to] : cycle)
      ASSERT_TRUE(engine.MovePiece(static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to)));
  PGN::Game game = Record(engine, PGN::Result::Ongoing);
  // 150 plies are 75 full moves, or 37 cycles of four plies and two more, so the last pair is Nf3
  // Nf6 again.
  game.moves.resize(150);  // short of the repetition's end: the words matter here, not the rule
  const std::string text = PGN::ExportText(game);
  const std::string moves = text.substr(text.find("\n\n") + 2);
  std::string joined;
  for (const std::string& line : Lines(moves)) {
    EXPECT_LT(line.size(), 80u) << line;
    EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << "[" << line << "]";
    // Joining the lines with single spaces undoes the wrapping, so the start and end can be
    // compared wherever the breaks fell.
    joined.append(joined.empty() ? "" : " ").append(line);
  }
  EXPECT_GT(Lines(moves).size(), 5u);
  EXPECT_TRUE(joined.starts_with("1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 ")) << joined;
  EXPECT_TRUE(joined.ends_with("75. Nf3 Nf6 *")) << joined;
}

TEST(PgnExport, APlayersNameCannotBreakItsTag) {
  Engine engine;
  PGN::Game game = Record(engine, PGN::Result::Ongoing);
  game.white = "Ann \"the \\ rook\"\nX";
  const std::string text = PGN::ExportText(game);
  // Quotes and backslashes each gain a backslash, and the line break is dropped without a space,
  // so the X follows the quote directly.
  EXPECT_NE(text.find("[White \"Ann \\\"the \\\\ rook\\\"X\"]\n"), std::string::npos) << text;
}

TEST(PgnPanel, SharesTheRecordButKeepsItsOwnForm) {
  Engine engine("4k3/8/8/8/8/8/8/R3K3 b - - 3 20");
  engine.TrainingMode = true;
  ASSERT_TRUE(engine.MovePiece(4, 3));
  PGN::Game game = Record(engine, PGN::Result::White);
  game.date = "2027.1.2";
  // Here lines end in CRLF, the date comes first and stays unpadded, no blank line precedes the
  // moves, two spaces precede the result and nothing follows it. The clock is still turned from 3
  // full moves into 6 half-moves.
  EXPECT_EQ(PGN::PanelText(game),
            "[Date \"2027.1.2\"]\r\n[White \"Player\"]\r\n[Black \"Pip (540)\"]\r\n[Result \"1-0\"]\r\n"
            "[SetUp \"1\"]\r\n[FEN \"4k3/8/8/8/8/8/8/R3K3 b - - 6 20\"]\r\n20... Kd8  1-0");
}

}  // namespace
