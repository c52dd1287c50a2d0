/*
 * Checks how a game's moves are judged and how the judged game is written as annotated PGN. The
 * first test runs a real analyser over a short mate and looks at the classes, evaluations and
 * totals. The second feeds JudgeGame from a fixed table, so that the exact text can be compared,
 * and then reads that text back as a game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "AnnotatedPgn.h"
#include "GameAnalysis.h"
#include "PgnReader.h"
#include "TextFields.h"

namespace {

// The scholar's mate, where 3... Nf6 lets the mate in.
constexpr const char* kScholarsMate = "[White \"A\"]\n[Black \"B\"]\n\n1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# 1-0\n";

// A game that can't be read fails the test but doesn't end it; the caller goes on with an empty
// game.
PgnGame Read(const std::string& text) {
  PgnGameReading reading = ReadFirstPgnGame(text);
  EXPECT_TRUE(reading.Game) << reading.Problem;
  return reading.Game ? *reading.Game : PgnGame{};
}

TEST(GameAnalysis, TheMoveThatLetsMateInIsABlunderWithTheBetterLine) {
  const PgnGame game = Read(kScholarsMate);
  auto analyser = MakePositionAnalyser();
  int calls = 0;
  // The callback comes once for each of the game's seven half-moves, with the count done rising
  // from 1 to 7.
  const GameJudgement judgement = JudgeGame(game, *analyser, {10, 0, 1}, [&](int done, int all) {
    ++calls;
    EXPECT_EQ(all, 7);
    EXPECT_EQ(done, calls);
  });
  EXPECT_EQ(calls, 7);
  ASSERT_EQ(judgement.Moves.size(), 7u);
  // Moves holds half-moves from 0, so index 5 is Black's third move and index 6 White's fourth.
  const MoveJudgement& nf6 = judgement.Moves[5];
  EXPECT_EQ(nf6.San, "Nf6");
  EXPECT_EQ(nf6.Mover, ChessPieceColor::Black);
  EXPECT_EQ(nf6.Class, MoveClass::Blunder);
  EXPECT_EQ(EvalText(nf6.After), "#1");
  ASSERT_FALSE(nf6.Better.empty());
  EXPECT_NE(nf6.Better.front(), "Nf6");
  EXPECT_FALSE(nf6.BestBefore.Mate) << "the better move lets no mate in";
  const MoveJudgement& mate = judgement.Moves[6];
  EXPECT_EQ(mate.San, "Qxf7#");
  EXPECT_EQ(mate.Class, MoveClass::Best);
  EXPECT_EQ(EvalText(mate.After), "#0");
  EXPECT_GE(judgement.Black.Blunders, 1);
  EXPECT_EQ(judgement.White.Blunders, 0);
  EXPECT_LT(judgement.Black.Accuracy, judgement.White.Accuracy);
}

// Turns "g7g6 h5f3" into moves. Each word must be a valid coordinate move, because the parse
// result is used unchecked.
std::vector<CoordinateMove> Line(const std::string& moves) {
  std::vector<CoordinateMove> line;
  for (const std::string& move : SplitIntoWords(moves)) line.push_back(*ParseCoordinate(move));
  return line;
}

// Values by position, from a table: the writer and the summary without a search.
class TableAnalyser final : public PositionAnalyser {
 public:
  std::map<std::string, PositionAnalysis> values;
  // The key is the position's FEN without move counters, as in the table below. A position that
  // isn't listed counts as level, with no better line.
  PositionAnalysis Analyse(const Board& position, const AnalysisLimits&) override {
    const auto found = values.find(Board::Fen(true, position));
    return found == values.end() ? PositionAnalysis{PositionScore::Pawns(0), {}, 1} : found->second;
  }
};

TEST(AnnotatedPgn, WritesEvalsNagsTheBetterLineAndASummaryThatReadBack) {
  const PgnGame game = Read("[Event \"Club\"]\n[Opening \"Scholar\"]\n\n1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# 1-0");
  TableAnalyser analyser;
  // Before 3... Nf6 the search prefers g6 (and then Qf3 Nf6) at -0.20 for White.
  analyser.values["r1bqkbnr/pppp1ppp/2n5/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq -"] = {PositionScore::Pawns(20),
                                                                                      Line("g7g6 h5f3 g8f6"), 3};
  // After it White mates in one.
  analyser.values["r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq -"] = {PositionScore::MateIn(1),
                                                                                        Line("h5f7"), 2};
  const GameJudgement judgement = JudgeGame(game, analyser, {3, 0, 1});
  const std::string text = AnnotatedPgn(game, judgement);

  // Finding the text at 0 means the file starts with it: the seven standard tags come first, "?"
  // standing in for those the game lacks, and other tags follow.
  EXPECT_EQ(text.rfind("[Event \"Club\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"?\"]\n[White \"?\"]\n"
                       "[Black \"?\"]\n[Result \"1-0\"]\n[Opening \"Scholar\"]\n",
                       0),
            0u)
      << text;
  // Line breaks may fall between any two words, so they become spaces before the annotated moves
  // are searched for.
  std::string flat = text;
  std::replace(flat.begin(), flat.end(), '\n', ' ');
  EXPECT_NE(flat.find("3... Nf6 $4 {[%eval #1]} (3... g6 {[%eval -0.20]} 4. Qf3 Nf6) 4. Qxf7#"), std::string::npos)
      << text;
  EXPECT_NE(flat.find("{[%eval #0]} 1-0"), std::string::npos) << text;
  EXPECT_NE(flat.find("{Black: 0 inaccuracies, 0 mistakes, 1 blunder, accuracy"), std::string::npos) << text;
  for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
    end = text.find('\n', at);
    EXPECT_LE(end - at, 79u) << text.substr(at, end - at);
  }

  // Comments, NAGs and the side line must not change the main line when the text is read again.
  const PgnGameReading again = ReadFirstPgnGame(text);
  ASSERT_TRUE(again.Game) << again.Problem;
  EXPECT_EQ(again.Game->Moves, game.Moves);
  EXPECT_EQ(again.Game->Result, "1-0");
  EXPECT_EQ(again.Game->Tag("Opening"), "Scholar");
}

}  // namespace
