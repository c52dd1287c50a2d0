/*
 * Checks that the catalogue joins the ladder's levels with Easy and Hard in one list sorted by
 * rating, and that lookups lead back to the right entry. IndexOf turns a level number and an easy
 * flag into a place in All(), and IndexOfId does the same for an id, so the tests can compare the
 * two results directly.
 */
#include "OpponentCatalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "Opponent.h"

namespace {

TEST(OpponentCatalogue, ListsEveryLadderLevelAndEasyAndHardOnceInRisingOrderOfRating) {
  const std::vector<OpponentEntry>& all = opponent_catalogue::All();
  ASSERT_EQ(all.size(), Opponent::Levels().size() + 2);
  std::set<std::string> ids;
  for (const OpponentEntry& entry : all) EXPECT_TRUE(ids.insert(entry.Id()).second) << entry.Id() << " twice";
  for (const OpponentLevel& level : Opponent::Levels()) {
    const OpponentEntry& entry = all[opponent_catalogue::IndexOf(level.Number, false)];
    EXPECT_EQ(entry.Level, level.Number);
    EXPECT_EQ(entry.Name, level.Name);
    EXPECT_EQ(entry.Rating, level.Rating) << "the table's rating, as measured";
  }
  const OpponentEntry& easy = all[opponent_catalogue::IndexOf(0, true)];
  const OpponentEntry& hard = all[opponent_catalogue::IndexOf(0, false)];
  EXPECT_EQ(easy.Name, "Easy");
  EXPECT_EQ(easy.Rating, opponent_catalogue::kEasyRating);
  EXPECT_EQ(hard.Name, "Hard");
  EXPECT_EQ(hard.Rating, opponent_catalogue::kHardRating);
  EXPECT_LT(easy.Rating, hard.Rating);
  for (std::size_t i = 1; i < all.size(); ++i) {
    const OpponentEntry &before = all[i - 1], &after = all[i];
    ASSERT_LE(before.Rating, after.Rating) << before.Id() << " before " << after.Id();
    // Level 0 marks Easy and Hard. Among equal ratings the ladder's levels come first, the lower
    // number before the higher, and Easy or Hard follow them.
    if (before.Rating == after.Rating && before.Level > 0 && after.Level > 0) {
      EXPECT_LT(before.Level, after.Level) << "ties by level";
    }
    if (before.Rating == after.Rating) {
      EXPECT_FALSE(before.Level == 0 && after.Level > 0) << "the game's own after";
    }
  }
}

TEST(OpponentCatalogue, LevelsOutsideTheLadderFindEasyOrHard) {
  struct Case {
    int level;
    bool easy;
    std::string id;
  };
  // Levels count from 1, so this is the first number past the ladder. Level 1 stays L1 even with
  // the easy flag set, while 0, -3 and this number leave the choice to the flag.
  const int past = static_cast<int>(Opponent::Levels().size()) + 1;
  for (const Case& c : {Case{1, true, "L1"}, Case{12, false, "L12"}, Case{0, true, "Easy"}, Case{0, false, "Hard"},
                        Case{-3, true, "Easy"}, Case{past, false, "Hard"}}) {
    const std::size_t at = opponent_catalogue::IndexOf(c.level, c.easy);
    ASSERT_LT(at, opponent_catalogue::All().size()) << c.level;
    EXPECT_EQ(opponent_catalogue::All()[at].Id(), c.id) << c.level;
    EXPECT_EQ(opponent_catalogue::IndexOfId(c.id), at);
  }
  // An unknown id gives the list's size, one past the last index, so a caller must compare before
  // indexing. Ids match by exact case.
  EXPECT_EQ(opponent_catalogue::IndexOfId("L0"), opponent_catalogue::All().size());
  EXPECT_EQ(opponent_catalogue::IndexOfId("easy"), opponent_catalogue::All().size());
}

TEST(OpponentCatalogue, AnEntryIsLabelledWithItsNameAndRating) {
  const OpponentEntry& first = opponent_catalogue::All().front();
  EXPECT_EQ(first.Label(), std::string(first.Name) + ", about " + std::to_string(first.Rating));
  EXPECT_EQ((OpponentEntry{0, false, "Hard", 1650}.Label()), "Hard, about 1650");
}

}  // namespace
