// The review screen as a player reaches it, from the library or the game's
// menu: the game's last position first, the verdicts filling in, the blunder
// named with the better move in the words a screen reader speaks, stepping.
#include "GameLibrary.h"
#include "GameTestSupport.h"
#include "ReviewScreen.h"
#include "host/Host.h"
#include "host/gui/AccessibleScreen.h"

namespace {

using chess_testing::GameHarness;

// 1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7#
constexpr const char* kScholarsMate = "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7";

std::string Text(GameHarness& t, const std::string& name) {
  return t.h.host->scene().find(name)->getComponent<host::TextWidget>()->text;
}

TEST(ReviewScreen, OpensFromTheLibraryAndNamesTheBlunderWithTheBetterMove) {
  GameHarness t(390, 844);
  GameLibrary(t.store()).Keep(
      {0, "2027.01.02", "A", "B", "1-0", "B", "", "normal", Engine::StartFen, kScholarsMate, 7});
  t.open("Library");
  t.frames(2);
  EXPECT_FALSE(t.active("ReviewButton")) << "nothing chosen yet";
  t.tapButton("GameRow0");
  t.tapButton("ReviewButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "Review");
  ReviewScreen& screen = *t.h.host->scene().find("Review")->getComponent<ReviewScreen>();
  ASSERT_NE(screen.Review(), nullptr);
  EXPECT_EQ(Text(t, "MoveText"), "Move 7 of 7: 4. Qxf7#");
  while (!screen.Review()->Complete()) t.frames(1);  // the screen keeps drawing while the worker judges
  t.frames(1);
  EXPECT_EQ(Text(t, "ProgressText"), "Every move judged");
  EXPECT_EQ(Text(t, "VerdictText").rfind("Best", 0), 0u) << Text(t, "VerdictText");
  t.tapButton("PreviousButton");
  EXPECT_EQ(Text(t, "MoveText"), "Move 6 of 7: 3... Nf6");
  const std::string verdict = Text(t, "VerdictText");
  EXPECT_EQ(verdict.rfind("Blunder", 0), 0u) << verdict;
  EXPECT_NE(verdict.find("Better was "), std::string::npos) << verdict;
  EXPECT_EQ(verdict.find("Better was Nf6"), std::string::npos) << verdict;
  t.frames(1);
  bool spoken = false;
  for (const host::AccessibleControl& control : t.h.host->gui().accessible().controls())
    spoken = spoken || control.name == verdict;
  EXPECT_TRUE(spoken) << "a screen reader reads the class and the better move";
  EXPECT_NE(Text(t, "SummaryText").find("Black: 1 blunder"), std::string::npos) << Text(t, "SummaryText");
  t.tapButton("FirstButton");
  EXPECT_EQ(Text(t, "MoveText"), "The start");
  t.tapButton("NextButton");
  EXPECT_EQ(Text(t, "MoveText"), "Move 1 of 7: 1. e4");
  t.tapButton("LastButton");
  EXPECT_EQ(Text(t, "MoveText"), "Move 7 of 7: 4. Qxf7#");
  t.tapButton("BackButton");
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "Library");
}

TEST(ReviewScreen, TheGameMenuReviewsTheMovesSoFarAndBackReturnsToTheSameGame) {
  GameHarness t(390, 844);
  t.store().setString("2Player", "True");
  t.open("MainScene");
  t.tapMove("e2", "e4");
  t.tapMove("e7", "e5");
  const std::string fen = t.fen();
  t.send("ToggleMenu");
  t.frames(2);
  t.tapButton("MenuReviewButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "Review");
  EXPECT_EQ(Text(t, "MoveText"), "Move 2 of 2: 1... e5");
  t.tapButton("BackButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.fen(), fen);
}

TEST(ReviewScreen, TheEndCardReviewsTheWholeGameAndBackShowsTheFinishedGameAgain) {
  GameHarness t(390, 844);
  t.store().setString("2Player", "True");
  t.open("MainScene");
  for (const auto& [from, to] :
       {std::pair{"e2", "e4"}, {"e7", "e5"}, {"f1", "c4"}, {"b8", "c6"}, {"d1", "h5"}, {"g8", "f6"}, {"h5", "f7"}})
    t.tapMove(from, to);
  t.frames(2);
  ASSERT_TRUE(t.active("EndPanel"));
  const std::string fen = t.fen();
  t.tapButton("EndReviewButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "Review");
  EXPECT_EQ(Text(t, "MoveText"), "Move 7 of 7: 4. Qxf7#");
  t.tapButton("BackButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.fen(), fen);
  EXPECT_TRUE(t.active("EndPanel")) << "the result is shown again";
  EXPECT_EQ(GameLibrary(t.store()).Games().size(), 1u) << "the game is kept once";
}

}  // namespace
