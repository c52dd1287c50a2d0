// Progress through the opponents: the game against a level's opponent, the
// gold a result brings, the opponents marked as beaten and the next one offered.
#include "GameTestSupport.h"
#include "Ladder.h"
#include "Misc.h"
#include "NewGameChoices.h"
#include "Opponent.h"
#include "OpponentCatalogue.h"
#include "Options.h"

namespace {

using chess_testing::GameHarness;

// Each of the three positions ends in a single move, so one tap or one reply from the computer
// finishes a game. Here Ra8 gives check along the back rank, and the king on g8 is shut in by its
// own pawns on f7, g7 and h7.
const char* const kMateInOne = "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1";   // Ra8#
// This position serves two results: Qf7 leaves the king on h8 unattacked with no square to go to,
// a draw, while Qf8 from the same square is mate. A test can therefore draw, take the move back
// and win.
const char* const kStalemateInOne = "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1";    // Qf7 stalemates
// Black is to move although the player is White, so the computer has to move as soon as the scene
// opens.
const char* const kMatedInOne = "6k1/5ppp/8/8/8/8/r4PPP/6K1 b - - 0 1";  // Black's Ra1#

const std::vector<OpponentEntry>& all() { return opponent_catalogue::All(); }
// Level 0 stands for the two entries outside the numbered levels, and `easy` picks between them.
// The result refers into the catalogue's list, so its neighbours are reached through the index and
// not through the entry.
const OpponentEntry& entryOf(int level, bool easy = false) { return all()[opponent_catalogue::IndexOf(level, easy)]; }

// The harness with the questions these tests ask again and again. Each one reads the running game
// or the store afresh, so an answer holds only until the next tap.
struct Ladder : GameHarness {
  // A stored game against `level` (0: the options' Easy or Hard) in `fen`, the player White, continued.
  void playAt(int level, const char* fen, bool easy = false) {
    // Level 0 leaves the key unwritten, since it is the absence of a level that lets the stored
    // Easy setting decide the opponent.
    if (level > 0) store().setString("Level", std::to_string(level));
    store().setString("Easy", easy ? "True" : "False");
    store().setString("FEN", fen);
    store().setString("Side", "White");
    // The scene continues the stored game when it opens, so everything above must be in the store
    // by now.
    open("MainScene");
  }
  int level() {
    const OpponentLevel* opponent = game().engine()->GetOpponentLevel();
    // The engine has no opponent level in games against Easy or Hard; that null becomes 0,
    // matching the argument of playAt.
    return opponent == nullptr ? 0 : opponent->Number;
  }
  int gold() { return store().getInt("TOTAL_SCORE", 0); }
  // The button's state is asked before its text, so a hidden offer reads as empty whatever text it
  // holds.
  std::string offer() { return active("OfferButton") ? game().SceneContent().OfferText->text : ""; }
  bool beaten(const OpponentEntry& entry) { return ladder::Beaten(store(), entry); }
};

// Follows one win through all it touches: the end panel, the gold, the beaten mark, the offer, the
// stored choice and the New Game screen.
TEST(LadderGame, AWinMarksTheOpponentBeatenEarnsGoldAndOffersTheNextOneUp) {
  Ladder t;
  t.playAt(1, kMateInOne);
  ASSERT_EQ(t.level(), 1);
  const OpponentLevel& first = Opponent::Levels().front();
  EXPECT_EQ(t.game().SceneContent().OpponentText->text,
            std::string(first.Name) + " (" + std::to_string(first.Rating) + ")")
      << "the opponent's name and rating";
  EXPECT_FALSE(t.beaten(entryOf(1)));
  t.tapMove("a1", "a8");
  ASSERT_TRUE(t.active("EndPanel"));
  const int earned = ladder::GoldFor(1, ladder::Outcome::Win);
  EXPECT_EQ(t.gold(), earned);
  EXPECT_EQ(t.game().SceneContent().EndText->text, "White wins by checkmate\n+" + std::to_string(earned) + " gold");
  EXPECT_TRUE(t.beaten(entryOf(1)));
  // The next opponent is the neighbour in the catalogue, not simply level 2, because Easy and Hard
  // stand in the same list as the levels.
  const OpponentEntry& next = all()[opponent_catalogue::IndexOf(1, false) + 1];
  EXPECT_FALSE(t.beaten(next));
  EXPECT_EQ(t.offer(), "Next: " + next.Label());

  // The offer starts a new game against it, as the same side, and is the New Game screen's choice from now on.
  t.tapButton("OfferButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.fen(), Engine::StartFen) << "a new game";
  EXPECT_EQ(t.game().CurrentOpponent(), next);
  EXPECT_EQ(t.game().engine()->HumanPlayer, ChessPieceColor::White);
  EXPECT_FALSE(t.active("EndPanel"));
  EXPECT_EQ(new_game::StoredOpponent(t.store()), opponent_catalogue::IndexOfId(next.Id()));
  t.open("Options");
  auto& options = *t.h.host->scene().find("Options")->getComponent<Options>();
  EXPECT_EQ(options.OpponentButton->accessibleName, "Opponent: " + next.Label());
  // The screen opened on the offered opponent, so one step down comes back to the one just beaten,
  // whose label now carries the mark.
  t.tapButton("WeakerButton");
  EXPECT_EQ(options.OpponentButton->accessibleName, "Opponent: " + entryOf(1).Label() + ", beaten");
  EXPECT_EQ(options.OpponentText->text, std::string(first.Name) + " ✓\nabout " + std::to_string(first.Rating))
      << "the mark beside the beaten one";
  EXPECT_EQ(options.OpponentMeaning->text, "Plays like a beginner · beaten");
}

// The gold is checked as a total after each result. With a draw worth d and a win worth w, it goes
// from 0 to d and then to w, so the second payment is w - d and not w.
TEST(LadderGame, AResultPaysOnceAndATakenBackDrawPaysOnlyTheRestOfAWin) {
  Ladder t;
  t.playAt(5, kStalemateInOne);
  t.tapMove("f1", "f7");
  ASSERT_TRUE(t.game().engine()->IsTie());
  const int draw = ladder::GoldFor(5, ladder::Outcome::Draw), win = ladder::GoldFor(5, ladder::Outcome::Win);
  EXPECT_EQ(t.gold(), draw);
  EXPECT_FALSE(t.beaten(entryOf(5))) << "a draw beats nobody";
  EXPECT_EQ(t.offer(), "") << "and offers nobody";
  t.send("Undo");
  t.tapMove("f1", "f8");  // mate instead
  // GetBlackMate is true when Black is the side that has been mated, so this is White's win.
  ASSERT_TRUE(t.game().engine()->GetBlackMate());
  EXPECT_EQ(t.gold(), win) << "the win pays what the draw did not";
  EXPECT_TRUE(t.beaten(entryOf(5)));
  t.send("Undo");
  t.tapMove("f1", "f8");
  EXPECT_EQ(t.gold(), win) << "the same game pays once";

  // Continue of the finished game pays nothing again; a new game against the level pays anew.
  t.open("MainScene");
  EXPECT_EQ(t.gold(), win);
  EXPECT_EQ(t.level(), 5);
  EXPECT_NE(t.offer(), "") << "the finished game offers the next one again";
  // Starting anew from the end panel must not drop the level: it is checked both in the engine and
  // in the store.
  t.tapButton("EndNewGameButton");
  EXPECT_EQ(t.level(), 5) << "New Game keeps the level";
  EXPECT_EQ(t.store().getString("Level"), "5");
}

TEST(LadderGame, AWinAgainstEasyOrHardMarksItAndOffersTheNextOneUpWithoutGold) {
  for (bool easy : {true, false}) {
    Ladder t;
    t.playAt(0, kMateInOne, easy);
    const OpponentEntry& played = entryOf(0, easy);
    ASSERT_EQ(t.game().CurrentOpponent(), played);
    t.tapMove("a1", "a8");
    ASSERT_TRUE(t.active("EndPanel"));
    EXPECT_TRUE(t.beaten(played)) << played.Name;
    EXPECT_EQ(t.gold(), 0) << "gold is for the ladder's levels, as before";
    const std::size_t at = opponent_catalogue::IndexOfId(played.Id());
    // The bounds check comes first because the opponent played may be the last in the list, where
    // there is no entry to read and no offer to expect.
    EXPECT_EQ(t.offer(), at + 1 < all().size() ? "Next: " + all()[at + 1].Label() : "") << played.Name;
  }
}

// Results one after another, each game new; what is offered after each.
TEST(LadderProgress, TwoLossesInARowOfferTheOneBelowAndAWinTheOneAbove) {
  using ladder::Outcome;
  // A level from the middle has a neighbour on both sides, so an empty offer comes from the
  // results and not from the end of the list.
  const std::size_t middle = opponent_catalogue::IndexOf(10, false);
  const std::string above = all()[middle + 1].Id(), below = all()[middle - 1].Id();
  struct Case {
    // Played in order by one player. Only the offer after the last result is compared: Loss, Loss,
    // Draw passes through an offer of the one below, yet must end with none.
    std::vector<Outcome> results;
    std::string offeredAfterLast;  // an Id, or empty
  };
  // The rows show that a draw or a win breaks the run of losses, and that a third loss in a row
  // still offers the one below.
  const Case cases[] = {
      {{Outcome::Loss}, ""},
      {{Outcome::Loss, Outcome::Loss}, below},
      {{Outcome::Loss, Outcome::Loss, Outcome::Loss}, below},
      {{Outcome::Loss, Outcome::Draw, Outcome::Loss}, ""},
      {{Outcome::Loss, Outcome::Win}, above},
      {{Outcome::Loss, Outcome::Loss, Outcome::Draw}, ""},
      {{Outcome::Win, Outcome::Loss}, ""},
  };
  for (const Case& c : cases) {
    GameHarness t;
    std::optional<OpponentEntry> offered;
    for (Outcome outcome : c.results) {
      // Forgetting the last result makes the next one count as a new game. Without it a second
      // loss would be taken for the same game lost again, and the run would stay at one.
      ladder::ForgetGameResult(t.store());
      offered = ladder::RecordResult(*t.h.host, all()[middle], outcome).offered;
    }
    EXPECT_EQ(offered ? offered->Id() : "", c.offeredAfterLast) << c.results.size() << " games";
  }
  // The ends of the list offer nothing beyond them.
  GameHarness t;
  EXPECT_FALSE(ladder::RecordResult(*t.h.host, all().back(), Outcome::Win).offered);
  ladder::ForgetGameResult(t.store());
  ladder::RecordResult(*t.h.host, all().front(), Outcome::Loss);
  // The lowest opponent needs two separate losses here, as a single loss offers nobody anywhere in
  // the list and would prove nothing about its end.
  ladder::ForgetGameResult(t.store());
  EXPECT_FALSE(ladder::RecordResult(*t.h.host, all().front(), Outcome::Loss).offered);
}

// Nothing calls ForgetGameResult between the three losses, so they belong to one game: the count
// stays at 1 and never reaches the two that bring an offer.
TEST(LadderProgress, AGamesLossCountsOnceHoweverOftenItIsTakenBackAndLostAgain) {
  GameHarness t;
  const OpponentEntry& opponent = entryOf(10);
  ladder::RecordResult(*t.h.host, opponent, ladder::Outcome::Loss);
  ladder::RecordResult(*t.h.host, opponent, ladder::Outcome::Loss);  // the same game, lost again
  EXPECT_FALSE(ladder::RecordResult(*t.h.host, opponent, ladder::Outcome::Loss).offered);
  EXPECT_EQ(t.store().getInt(ladder::kLossesKey, 0), 1);
}

TEST(LadderGame, TheSecondLossInARowOnTheBoardOffersTheOneBelow) {
  Ladder t;
  t.store().setInt(ladder::kLossesKey, 1);  // the game before was lost
  t.playAt(19, kMatedInOne);                // a level without random moves: it mates
  // Black moves first in this position, so the mate comes from the computer and the test has to
  // wait for its search.
  t.waitForComputer();
  ASSERT_TRUE(t.game().engine()->GetWhiteMate());
  ASSERT_TRUE(t.active("EndPanel"));
  EXPECT_EQ(t.game().SceneContent().EndText->text, "Black wins by checkmate");
  const std::size_t at = opponent_catalogue::IndexOf(19, false);
  EXPECT_EQ(t.offer(), "Next: " + all()[at - 1].Label());
  t.tapButton("OfferButton");
  t.frames(2);
  EXPECT_EQ(t.game().CurrentOpponent(), all()[at - 1]);
  EXPECT_EQ(t.fen(), Engine::StartFen);
}

TEST(LadderProgress, LevelsOpenedOneAtATimeBeforeCountAsBeaten) {
  GameHarness t;
  t.store().setInt(Misc::MAX_LEVEL_STR, 6);  // levels 1 to 5 were won
  // The stored number is the highest level opened, not the highest won: with 6 stored, levels 1 to
  // 5 are beaten, while 6 and 7 are not.
  for (int level = 1; level <= 7; ++level) EXPECT_EQ(ladder::Beaten(t.store(), entryOf(level)), level < 6) << level;
  EXPECT_FALSE(ladder::Beaten(t.store(), entryOf(0, true)));
  // The key holds words parted by spaces. Hard is still found after this, so one unreadable word
  // does not spoil those around it.
  t.store().setString(ladder::kBeatenKey, "L1 Hard nonsense L999");  // damaged words are passed over
  EXPECT_TRUE(ladder::Beaten(t.store(), entryOf(0, false)));
  EXPECT_FALSE(ladder::Beaten(t.store(), entryOf(0, true)));
}

TEST(LadderGame, GoldGrowsWithTheLevelAndADrawEarnsALittle) {
  for (int level = 1; level <= Opponent::LevelCount; ++level) {
    int win = ladder::GoldFor(level, ladder::Outcome::Win), draw = ladder::GoldFor(level, ladder::Outcome::Draw);
    EXPECT_GT(draw, 0) << level;
    // The half is rounded down and the comparison is strict: a win worth 15 would allow a draw of
    // at most 6.
    EXPECT_LT(draw, win / 2) << level;
    EXPECT_EQ(ladder::GoldFor(level, ladder::Outcome::Loss), 0) << level;
    if (level > 1) {
      EXPECT_GT(win, ladder::GoldFor(level - 1, ladder::Outcome::Win)) << level;
    }
  }
}

TEST(LadderGame, ChoosingHardOnTheNewGameScreenPlaysWithoutALevel) {
  Ladder t;
  t.playAt(7, kMateInOne);
  ASSERT_EQ(t.level(), 7);
  EXPECT_EQ(t.game().SceneContent().DifficultyText->text, "Level 7");
  t.send("ChangeDifficulty");
  EXPECT_EQ(t.level(), 7) << "the level stays; the New Game screen chooses another";
  t.open("Options");
  auto& options = *t.h.host->scene().find("Options")->getComponent<Options>();
  EXPECT_EQ(options.OpponentIndex(), opponent_catalogue::IndexOf(7, false)) << "the stored game's opponent is shown";
  const auto hard = static_cast<int>(opponent_catalogue::IndexOf(0, false));
  // Both indexes become int before the subtraction because the step may go down: from 9 to 4 it is
  // -5, which an unsigned difference would turn into a huge number.
  options.StepOpponent(hard - static_cast<int>(options.OpponentIndex()));
  t.tapButton("StartButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.level(), 0);
  // The key must be gone and not just ignored, or continuing this game later would bring the old
  // level back.
  EXPECT_FALSE(t.store().hasKey("Level"));
  EXPECT_EQ(t.game().SceneContent().OpponentText->text,
            "Hard (" + std::to_string(opponent_catalogue::kHardRating) + ")");
  EXPECT_EQ(t.game().engine()->PlyDepthSearched, 5) << "Hard, as before";
  // The same message that left level 7 alone now works, because the game has no level any more:
  // Hard becomes Easy.
  t.send("ChangeDifficulty");
  EXPECT_EQ(t.game().SceneContent().OpponentText->text,
            "Easy (" + std::to_string(opponent_catalogue::kEasyRating) + ")")
      << "the in-game menu's change of level names the new one";
}

TEST(LadderGame, TwoPlayersNameNoComputerOpponentAndOnePlayerNamesItAgain) {
  Ladder t;
  t.store().setString("2Player", "True");
  // playAt does not write the 2Player key, so the two-player setting stored above survives it.
  t.playAt(7, kMateInOne);
  EXPECT_EQ(t.game().SceneContent().OpponentText->text, "") << "a stored two-player game";
  // The level was stored all along, so going back to one player can name its opponent without a
  // new game.
  t.send("TogglePlayer");
  EXPECT_EQ(t.game().SceneContent().OpponentText->text, entryOf(7).NameAndRating());
  t.send("TogglePlayer");
  EXPECT_EQ(t.game().SceneContent().OpponentText->text, "") << "switched to two players";
}

TEST(LadderGame, ADamagedStoredLevelPlaysTheStoredEasyOrHardAndKeepsTheGame) {
  // Zero, too high, negative, a number with a letter after it and nothing at all: "3x" must not
  // pass for level 3. The key is written directly because playAt takes only whole numbers.
  for (const char* stored : {"0", "999", "-2", "3x", ""}) {
    for (bool easy : {true, false}) {
      Ladder t;
      t.store().setString("Level", stored);
      t.store().setString("Easy", easy ? "True" : "False");
      t.store().setString("FEN", kMateInOne);
      t.open("MainScene");
      EXPECT_EQ(t.level(), 0) << stored;
      EXPECT_EQ(t.game().CurrentOpponent(), entryOf(0, easy)) << stored;
      // The first 20 characters reach from the eighth rank into White's pawns on the second,
      // enough to tell this position from the starting one.
      EXPECT_EQ(t.fen().substr(0, 20), std::string(kMateInOne).substr(0, 20)) << "the game kept";
      EXPECT_EQ(new_game::StoredOpponent(t.store()), opponent_catalogue::IndexOf(0, easy)) << stored;
    }
  }
}

// The menu's level button changes the plain search's level; against a ladder
// opponent, who keeps its own, it is not there.
TEST(LadderGame, TheMenusLevelButtonIsThereOnlyWhereItChangesTheLevel) {
  for (int level : {0, 3}) {
    Ladder t;
    // Starting from Easy gives the level button something to change: one tap must lead to Hard's
    // search depth.
    t.playAt(level, Engine::StartFen, true);
    t.tapButton("MenuButton");
    EXPECT_EQ(t.active("DifficultyButton"), level == 0) << level;
    if (level != 0) continue;
    t.tapButton("DifficultyButton");
    EXPECT_EQ(t.game().engine()->PlyDepthSearched, 5) << "Easy Mode became Hard Mode";
  }
}

}  // namespace
