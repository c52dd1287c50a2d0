// The ladder as a player climbs it: the stage select's levels, the game
// against a level's opponent, and the gold and levels a result brings.
#include "GameTestSupport.h"
#include "Ladder.h"
#include "Misc.h"
#include "Opponent.h"

namespace {

using chess_testing::GameHarness;

// Black's own pawns on f7, g7 and h7 shut in the king, so a rook on the back rank mates.
const char* const kMateInOne = "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1";  // Ra8#
// From f7 the queen covers g8, g7 and h7 but not h8, so Black has no move and no check. Qf8 from
// the same position is mate, which lets one test reach both results.
const char* const kStalemateInOne = "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1";  // Qf7 stalemates

// Adds to the harness a way to start a ladder game from stored settings and to read back its level
// and gold.
struct Ladder : GameHarness {
  // A stored game against `level` in `fen`, the player White, continued.
  void playAt(int level, const char* fen) {
    // The settings must be stored before the scene opens, because the game takes its level,
    // position and side from them at that point.
    store().setString("Level", std::to_string(level));
    store().setString("FEN", fen);
    store().setString("Side", "White");
    open("MainScene");
  }
  int level() {
    const OpponentLevel* opponent = game().engine()->GetOpponentLevel();
    // 0 stands for a game without a level, where the engine has no opponent level set.
    return opponent == nullptr ? 0 : opponent->Number;
  }
  int gold() { return store().getInt("TOTAL_SCORE", 0); }
};

// Follows one win all the way through: the end panel, the stored gold and unlocked level, the
// stage select, and a new game against the level just opened.
TEST(LadderGame, AWinOnLevelOneOpensLevelTwoAndEarnsGold) {
  Ladder t;
  t.playAt(1, kMateInOne);
  ASSERT_EQ(t.level(), 1);
  const OpponentLevel& first = Opponent::Levels().front();
  EXPECT_EQ(t.game().SceneContent().OpponentText->text, std::string(first.Name) + " (" + std::to_string(first.Rating) + ")")
      << "the opponent's name and rating";
  // The count before the win, so that the 2 below is known to come from the result.
  EXPECT_EQ(ladder::UnlockedLevels(*t.h.host), 1);
  t.tapMove("a1", "a8");
  ASSERT_TRUE(t.active("EndPanel"));
  const int earned = ladder::GoldFor(1, ladder::Outcome::Win);
  EXPECT_EQ(t.gold(), earned);
  EXPECT_EQ(ladder::UnlockedLevels(*t.h.host), 2);
  EXPECT_EQ(t.game().SceneContent().EndText->text, "White wins by checkmate\n+" + std::to_string(earned) + " gold, " +
                                        Opponent::Level(2)->Name + " is open");

  // The stage select shows the gold and opens level 2, the game plays against it.
  t.tapButton("EndMainMenuButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainMenu");
  t.tapButton("ExtrasButton");
  t.frames(40);
  ASSERT_TRUE(t.tapText("Stage Select"));
  EXPECT_NE(t.last().findText("Stage Select\nGold:" + std::to_string(earned)), nullptr);
  const auto* second = t.last().findText(ladder::ButtonText(2));
  const auto* third = t.last().findText(ladder::ButtonText(3));
  ASSERT_NE(second, nullptr);
  ASSERT_NE(third, nullptr);
  // A locked level is drawn fainter, so the alpha of the two button texts tells them apart.
  EXPECT_GT(second->color.a, third->color.a) << "level 2 open, level 3 not";
  ASSERT_TRUE(t.tapText(ladder::ButtonText(2)));
  ASSERT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.level(), 2);
  // The finished game's stored position must not be carried into the game against the new level.
  EXPECT_EQ(t.fen(), Engine::StartFen) << "a new game";
  EXPECT_EQ(t.game().engine()->HumanPlayer, ChessPieceColor::White) << "the side last chosen";
  EXPECT_EQ(t.game().SceneContent().OpponentText->text,
            std::string(Opponent::Level(2)->Name) + " (" + std::to_string(Opponent::Level(2)->Rating) + ")");
}

// Payment is counted per game: after a draw is taken back, the win adds only win minus draw, so
// the total equals one win and never the sum of both.
TEST(LadderGame, AResultPaysOnceAndATakenBackDrawPaysOnlyTheRestOfAWin) {
  Ladder t;
  t.playAt(5, kStalemateInOne);
  t.tapMove("f1", "f7");
  ASSERT_TRUE(t.game().engine()->IsTie());
  const int draw = ladder::GoldFor(5, ladder::Outcome::Draw), win = ladder::GoldFor(5, ladder::Outcome::Win);
  EXPECT_EQ(t.gold(), draw);
  EXPECT_EQ(ladder::UnlockedLevels(*t.h.host), 1) << "a draw opens nothing";
  t.send("Undo");
  t.tapMove("f1", "f8");  // mate instead
  ASSERT_TRUE(t.game().engine()->GetBlackMate());
  EXPECT_EQ(t.gold(), win) << "the win pays what the draw did not";
  // Winning on level 5 opens level 6 although only level 1 was open before; the count follows the
  // level beaten, not the number of wins.
  EXPECT_EQ(ladder::UnlockedLevels(*t.h.host), 6);
  t.send("Undo");
  t.tapMove("f1", "f8");
  EXPECT_EQ(t.gold(), win) << "the same game pays once";

  // Continue of the finished game pays nothing again; a new game against the level pays anew.
  t.open("MainScene");
  EXPECT_EQ(t.gold(), win);
  EXPECT_EQ(t.level(), 5);
  // tapButton fails on a hidden button, so this also shows that the reopened finished game has its
  // end panel up.
  t.tapButton("EndNewGameButton");
  EXPECT_EQ(t.level(), 5) << "New Game keeps the level";
  EXPECT_EQ(t.store().getString("Level"), "5");
}

TEST(LadderGame, GoldGrowsWithTheLevelAndADrawEarnsALittle) {
  for (int level = 1; level <= Opponent::LevelCount; ++level) {
    int win = ladder::GoldFor(level, ladder::Outcome::Win), draw = ladder::GoldFor(level, ladder::Outcome::Draw);
    EXPECT_GT(draw, 0) << level;
    // The division rounds down, which makes the bound stricter for odd values: a win of 5 would
    // allow a draw of at most 1.
    EXPECT_LT(draw, win / 2) << level;
    EXPECT_EQ(ladder::GoldFor(level, ladder::Outcome::Loss), 0) << level;
    // Level 1 has no lower level to compare with.
    if (level > 1) {
      EXPECT_GT(win, ladder::GoldFor(level - 1, ladder::Outcome::Win)) << level;
    }
  }
}

// A ladder level and the options' Easy or Hard exclude each other: while a level is set, changing
// the difficulty does nothing to it, and starting from the options removes the level.
TEST(LadderGame, TheOptionsScreensEasyAndHardPlayWithoutALevel) {
  Ladder t;
  t.store().setString("Easy", "False");  // the options' Hard
  t.playAt(7, kMateInOne);
  ASSERT_EQ(t.level(), 7);
  EXPECT_EQ(t.game().SceneContent().DifficultyText->text, "Level 7");
  t.send("ChangeDifficulty");
  EXPECT_EQ(t.level(), 7) << "the level stays; the stage select chooses another";
  t.open("Options");
  EXPECT_EQ(t.store().getString("Easy"), "False") << "a ladder game keeps the options' choice";
  t.tapButton("StartButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.level(), 0);
  // The key itself must go, or a later continue would bring the level back.
  EXPECT_FALSE(t.store().hasKey("Level"));
  EXPECT_EQ(t.game().SceneContent().OpponentText->text, "");
  EXPECT_EQ(t.game().engine()->PlyDepthSearched, 5) << "the options' Hard, as before";
}

TEST(LadderGame, ADamagedStoredLevelPlaysWithoutALevel) {
  // Numbers outside the ladder at both ends, and text that is not wholly a number: reading "3x"
  // only up to its first letter would wrongly give level 3.
  for (const char* stored : {"0", "31", "-2", "3x", ""}) {
    Ladder t;
    t.store().setString("Level", stored);
    t.open("MainScene");
    EXPECT_EQ(t.level(), 0) << stored;
  }
}

}  // namespace
