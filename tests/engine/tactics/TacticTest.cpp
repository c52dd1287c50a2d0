/*
 * Takes tactics from their text form through the engine's judgement to being played and rated. A
 * tactic is a FEN plus a line in which the player's moves and the replies alternate, the player
 * having the first and the last. ParseTactics refuses lines that break the format or the rules of
 * chess, tactic_check::Check has a search confirm that the line's move is best and unrivalled, and
 * TacticSession steps through the line and makes the replies itself. PuzzleRating is tested apart
 * from them, with plain numbers.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "strong/StrongSearch.h"
#include "tactics/PuzzleRating.h"
#include "tactics/Tactic.h"
#include "tactics/TacticCheck.h"
#include "tactics/TacticSession.h"

namespace {

// White mates in two on the back rank: 1. Re8+ Rxe8 2. Rxe8#.
Tactic BackRankMate() {
  Tactic tactic;
  tactic.fen = "3r2k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1";
  tactic.line = {"e2e8", "d8e8", "e1e8"};
  return tactic;
}

TEST(TacticText, FormatAndParseKeepEveryField) {
  Tactic tactic = BackRankMate();
  tactic.themes = {"mateIn2", "short"};
  tactic.rating = 1350;
  // The comment line must be skipped and the carriage return cut off; left on, it would become
  // part of the rating field.
  const std::vector<Tactic> parsed = ParseTactics("# comment\n" + FormatTactic(tactic) + "\r\n");
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed[0].fen, tactic.fen);
  EXPECT_EQ(parsed[0].line, tactic.line);
  EXPECT_EQ(parsed[0].themes, tactic.themes);
  EXPECT_EQ(parsed[0].rating, 1350);
}

TEST(TacticText, MalformedLinesAreLeftOutWithTheirNumberAndReason) {
  const std::string good = FormatTactic(BackRankMate());
  // The line e2e8 d8e8 ends on a reply, so no player's move closes it. e1e3 is blocked by the rook
  // on e2, and d8d1 leaves Black's king in the check from e8.
  const struct {
    std::string line;
    std::string reason;
  } cases[] = {
      {"3r2k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1;e2e8;mateIn1", "4 fields"},
      {"3r2k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1;e2e8;x;12a", "rating"},
      {"3r2k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1;e2e8;x;99", "rating"},
      {"3r2k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1;e2e8 d8e8;x;1200", "player's move"},
      {"3r2k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1;;x;1200", "player's move"},
      {"3r2k1/5ppp/8/8 w - - 0 1;e2e8;x;1200", "bad FEN"},
      {"3r2k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1;e1e3 d8e8 e1e8;x;1200", "illegal move e1e3"},
      {"3r2k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1;e2e8 d8d1 e1e8;x;1200", "illegal move d8d1"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> problems;
    // The bad line sits between two good ones: both are kept, and the reported number counts lines
    // from 1.
    const auto parsed = ParseTactics(good + "\n" + c.line + "\n" + good, &problems);
    EXPECT_EQ(parsed.size(), 2u) << c.line;
    ASSERT_EQ(problems.size(), 1u) << c.line;
    EXPECT_NE(problems[0].find("line 2: "), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find(c.reason), std::string::npos) << problems[0];
  }
}

TEST(TacticCheck, PassesAUniqueMateAndRefusesAWrongOrAmbiguousLine) {
  strong::StrongSearch search(tactic_check::kHashMegabytes);
  EXPECT_EQ(tactic_check::Check(search, BackRankMate()), "");

  Tactic wrongFirst = BackRankMate();
  wrongFirst.line = {"g2g3"};
  EXPECT_NE(tactic_check::Check(search, wrongFirst).find("prefers e2e8"), std::string::npos);

  // Two rooks that both mate on the open back rank: no unique first move.
  Tactic twoMates;
  twoMates.fen = "6k1/5ppp/8/8/8/8/5PPP/R3R1K1 w - - 0 1";
  twoMates.line = {"e1e8"};
  // Which of the two mates the search puts first decides the wording: either the line's own move
  // is nearly matched, or the other one is preferred.
  const std::string why = tactic_check::Check(search, twoMates);
  EXPECT_TRUE(why.find("nearly as good") != std::string::npos || why.find("prefers") != std::string::npos) << why;
}

TEST(TacticSession, AWrongMoveIsRefusedAndTheRightOneAnswered) {
  TacticSession session(BackRankMate());
  const std::string start = session.Fen();
  EXPECT_EQ(session.Play("e1e3").verdict, TacticSession::Verdict::Illegal);
  EXPECT_EQ(session.Play("g2g3").verdict, TacticSession::Verdict::Wrong);
  EXPECT_EQ(session.Fen(), start);  // the retry starts where the wrong move was tried
  EXPECT_EQ(session.HintSquare(), "e2");

  const auto right = session.Play("e2e8");
  EXPECT_EQ(right.verdict, TacticSession::Verdict::Right);
  // A right move that does not end the line brings the reply with it, so Played grows by two and
  // the player is to move again.
  EXPECT_EQ(right.reply, "d8e8");
  EXPECT_EQ(session.Played(), (std::vector<std::string>{"e2e8", "d8e8"}));
  EXPECT_EQ(session.NextMove(), "e1e8");
  EXPECT_FALSE(session.Solved());

  EXPECT_EQ(session.Play("e1e8").verdict, TacticSession::Verdict::Solved);
  EXPECT_TRUE(session.Solved());
  EXPECT_FALSE(session.Clean());  // the wrong try counts
  EXPECT_EQ(session.Play("g1f1").verdict, TacticSession::Verdict::Illegal);
}

TEST(TacticSession, ACleanSolveAnotherMateAndTheShownSolution) {
  TacticSession clean(BackRankMate());
  clean.Play("e2e8");
  clean.Play("e1e8");
  EXPECT_TRUE(clean.Clean());

  // A mate off the line solves it too.
  Tactic two;
  two.fen = "6k1/5ppp/8/8/8/8/5PPP/R3R1K1 w - - 0 1";
  two.line = {"e1e8"};
  TacticSession other(two);
  EXPECT_EQ(other.Play("a1a8").verdict, TacticSession::Verdict::Solved);

  TacticSession shown(BackRankMate());
  shown.ShowSolution();
  // Showing the solution plays the line to its end, so Solved becomes true, while Clean keeps it
  // apart from a player's own faultless solve.
  EXPECT_TRUE(shown.Solved());
  EXPECT_FALSE(shown.Clean());
  EXPECT_EQ(shown.Played(), BackRankMate().line);
}

TEST(PuzzleRating, MovesWithTheResultsAndTheStreak) {
  PuzzleRating rating;
  // 16 is half of 32 and takes a new rating from 1200 to 1216; the loss further down must exceed
  // 25 of those 32.
  EXPECT_EQ(rating.Record(1200, true), 16);  // an even match moves half the factor
  EXPECT_EQ(rating.rating, 1216);
  rating.Record(1800, true);
  EXPECT_EQ(rating.streak, 2);
  const int before = rating.rating;
  EXPECT_LT(rating.Record(600, false), -25);  // failing an easy one costs nearly the whole factor
  EXPECT_LT(rating.rating, before);
  EXPECT_EQ(rating.streak, 0);
  EXPECT_EQ(rating.bestStreak, 2);
  PuzzleRating low;
  low.rating = PuzzleRating::kFloor;
  low.Record(3000, false);
  EXPECT_EQ(low.rating, PuzzleRating::kFloor);
}

TEST(ShippedTactics, EveryOnePassesTheSetsOwnCheck) {
  const std::vector<Tactic>& tactics = ShippedTactics();
  ASSERT_GE(tactics.size(), 200u);
  std::set<std::string> themes;
  for (const Tactic& t : tactics) themes.insert(t.themes.begin(), t.themes.end());
  EXPECT_TRUE(themes.count("mateIn2") && themes.count("material"));

  // Each search has its own tables, so the set is split over a few threads.
  constexpr std::size_t kThreads = 4;
  // One list per worker, so no two threads write to the same vector and no lock is needed.
  std::vector<std::vector<std::string>> failures(kThreads);
  std::vector<std::thread> workers;
  for (std::size_t t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop changes it while workers run. Worker 1 takes tactics
    // 1, 5, 9 and so on, so the strides cover the set without overlap.
    workers.emplace_back([&, t] {
      strong::StrongSearch search(tactic_check::kHashMegabytes);
      for (std::size_t i = t; i < tactics.size(); i += kThreads) {
        const std::string why = tactic_check::Check(search, tactics[i]);
        if (!why.empty()) failures[t].push_back(tactics[i].fen + ": " + why);
      }
    });
  }
  for (auto& worker : workers) worker.join();
  for (const auto& list : failures)
    for (const std::string& failure : list) ADD_FAILURE() << failure;
}

}  // namespace
