// The player hears of a game that cannot be saved and of a damaged settings
// file, once, on screen.
#include <fstream>

#include "GameTestSupport.h"
#include "StoreNotice.h"

namespace {

using chess_testing::GameHarness;

// Gives an empty string while the button is inactive, so comparing with "" checks that no notice
// is up. The text itself is read from the StoreNotice component on a separate object.
std::string NoticeShown(GameHarness& t) {
  if (!t.active("StoreNoticeButton")) return "";
  return t.h.host->scene().find("StoreNotice")->getComponent<StoreNotice>()->Text->text;
}

// A folder where the save writes its temporary file: every write fails, also for root.
struct BlockedSaves {
  std::filesystem::path folder;
  explicit BlockedSaves(GameHarness& t) : folder(t.h.settingsFile().string() + ".tmp") {
    std::filesystem::create_directories(folder);
  }
  // Runs after an explicit lift() too; remove_all on a path that is already gone is not an error.
  ~BlockedSaves() { lift(); }
  void lift() { std::filesystem::remove_all(folder); }
};

TEST(StoreNotice, AGameThatCannotBeSavedIsToldOnceUntilASaveWorksAgain) {
  GameHarness t;
  t.store().setString("2Player", "True");
  t.open("MainScene");
  t.tapMove("e2", "e4");
  EXPECT_EQ(NoticeShown(t), "") << "saves work";

  // Declared after the harness, so it is destroyed first and the folder is gone before the harness
  // is torn down.
  BlockedSaves blocked(t);
  t.tapMove("e7", "e5");
  t.frames(1);
  EXPECT_TRUE(t.store().dirty());
  EXPECT_EQ(NoticeShown(t), StoreNotice::kNotSavedText);
  EXPECT_EQ(t.last().findText("e5"), nullptr) << "the move list, which the notice lies over, is not drawn over it";
  t.tapButton("StoreNoticeButton");
  EXPECT_NE(t.last().findText("e5"), nullptr) << "the move list is back";
  EXPECT_EQ(NoticeShown(t), "") << "a tap closes it";
  // Two moves, e4 and e5: the failed save did not take e5 back, and the tap added nothing.
  EXPECT_EQ(t.game().engine()->GetMoveHistory().size(), 2u) << "the tap was the notice's, not the board's";
  t.tapMove("g1", "f3");
  t.tapMove("b8", "c6");
  t.frames(2);
  EXPECT_EQ(NoticeShown(t), "") << "the same trouble is told once";

  blocked.lift();
  // This successful save is what lets the next failure be told again; without it the notice would
  // stay silent, as it did after Nc6.
  t.tapMove("f1", "c4");
  t.frames(1);
  EXPECT_FALSE(t.store().dirty()) << "saved again";
  BlockedSaves again(t);
  t.tapMove("g8", "f6");
  t.frames(1);
  EXPECT_EQ(NoticeShown(t), StoreNotice::kNotSavedText) << "a new failure after a working save";
}

TEST(StoreNotice, ADamagedSettingsFileSetAsideAtStartIsToldOnTheFirstScreenOnce) {
  for (const char* first : {"MainMenu", "MainScene"}) {
    GameHarness t;
    t.store().setString("2Player", "True");
    t.open("MainScene");
    t.tapMove("e2", "e4");
    t.h.host.reset();
    // The text breaks off after the 9, so FEN has no value. The temporary stream closes at the end
    // of this statement, which puts the bytes on disk before start() reads them.
    std::ofstream(t.h.settingsFile(), std::ios::binary | std::ios::trunc) << "pocket-chess-settings 1\ns 3:FEN 9";
    t.h.start();
    // The host was destroyed above, so the new one needs the scenes registered before open() can
    // load one.
    t.menuIndex = RegisterChessScenes(t.h.host->scenes(), {});
    t.open(first);
    EXPECT_EQ(NoticeShown(t), StoreNotice::kDamagedText) << first;
    EXPECT_FALSE(t.store().hasKey("FEN")) << first;
    t.tapButton("StoreNoticeButton");
    EXPECT_EQ(NoticeShown(t), "") << first;
    t.open("MainScene");
    t.open("MainMenu");
    EXPECT_EQ(NoticeShown(t), "") << first << ": told once";
  }
}

}  // namespace
