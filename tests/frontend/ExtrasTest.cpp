// The Extras scene as a player reaches it from the main menu.
#include <set>

#include "BoardArt.h"
#include "GameTestSupport.h"
#include "GoldShop.h"
#include "Opponent.h"
#include "OpponentCatalogue.h"
#include "Options.h"
#include "host/Renderers.h"

namespace {

using chess_testing::GameHarness;

struct Extras : GameHarness {
  // From the main menu, as a player gets there.
  void openFromMainMenu() {
    open("MainMenu");
    tapButton("ExtrasButton");
    // Tapping sooner could hit a button that is still sliding.
    frames(40);  // the scene change and the hub's slide
    ASSERT_EQ(sceneName(), "Extras");
  }
  // The texts of the immediate-mode buttons drawn in the last frame, enabled ones only.
  std::vector<std::string> buttons() {
    std::vector<std::string> texts;
    for (const auto& t : last().texts) {
      // A disabled button is drawn with an alpha below 1, which is how it is told apart here.
      if ((t.style == "button" || t.style == "Selected") && t.color.a >= 1) texts.push_back(t.text);
    }
    return texts;
  }
  bool anyTextContains(std::string_view part) { return last().findTextContaining(part) != nullptr; }
  bool sceneHasGoldShop() {
    // Looks for the component itself, so a shop that is present but draws nothing is found too.
    for (const auto& object : h.host->scene().objects()) {
      if (object->getComponent<GoldShop>() != nullptr) return true;
    }
    return false;
  }
};

TEST(ExtrasScene, TheGoldPacksAreNotReachableFromTheMainMenu) {
  Extras t;
  auto& scenes = t.h.host->scenes();
  for (int i = 0; i < scenes.sceneCount(); ++i) {
    if (!scenes.hasScene(i)) continue;
    // Loaded directly, so that scenes are checked whether or not a button leads to them.
    t.h.host->loadSceneNow(i);
    t.frames(40);
    EXPECT_FALSE(t.sceneHasGoldShop()) << scenes.nameOf(i);
    EXPECT_FALSE(t.anyTextContains("Cost $")) << scenes.nameOf(i);
  }
  // Every button of the hub, and every button of the screen it opens, tapped
  // from a fresh start; a button that leaves the scene ends its path.
  t.openFromMainMenu();
  // A copy taken before the first tap, since the buttons on the screen change as the loops below
  // go on.
  const std::vector<std::string> hub = t.buttons();
  // Without this an empty list would let the loops below pass having tapped nothing.
  ASSERT_GE(hub.size(), 5u);
  EXPECT_EQ(std::count(hub.begin(), hub.end(), "Gold Packs"), 0);
  for (const std::string& first : hub) {
    t.openFromMainMenu();
    ASSERT_TRUE(t.tapText(first)) << first;
    EXPECT_FALSE(t.anyTextContains("Cost $")) << first;
    if (t.sceneName() != "Extras") continue;
    const std::vector<std::string> second = t.buttons();
    for (const std::string& next : second) {
      // A text that is also on the hub has its own turn in the outer loop, so it is not followed
      // again from here.
      if (std::count(hub.begin(), hub.end(), next) > 0) continue;
      // The previous tap may have changed the screen or left the scene, so each path is walked
      // again from the main menu.
      t.openFromMainMenu();
      ASSERT_TRUE(t.tapText(first));
      if (!t.tapText(next)) continue;  // drawn only on some frames (a credit line)
      EXPECT_FALSE(t.anyTextContains("Cost $")) << first << " > " << next;
      EXPECT_FALSE(t.sceneHasGoldShop());
    }
  }
}

TEST(ExtrasScene, EveryMainMenuButtonLeadsToTheMainMenu) {
  Extras t;
  struct Path {
    std::vector<std::string> taps;  // from the hub; the last is the "Main Menu" button
  };
  const Path paths[] = {
      {{"Main Menu"}},
      {{"Options", "Main Menu"}},
      {{"Options", "Audio", "Main Menu"}},
      {{"Credits", " Main Menu"}},
      {{"Pause", "Main Menu"}},
  };
  for (const Path& path : paths) {
    t.openFromMainMenu();
    for (const std::string& tap : path.taps) ASSERT_TRUE(t.tapText(tap)) << tap;
    EXPECT_EQ(t.sceneName(), "MainMenu") << path.taps.front();
    EXPECT_EQ(t.h.host->timeScale(), 1.0f) << "the pause ends with it";
  }
}

// Escape pauses here, as the Input help says; the pause offers only what it
// can do: there is no level to restart in the hub.
TEST(ExtrasScene, EscapePausesAndThePauseOffersOnlyButtonsThatDoSomething) {
  Extras t;
  t.openFromMainMenu();
  t.h.platform.pressKey(host::Key::Escape);
  t.frames(1);
  t.h.platform.releaseKey(host::Key::Escape);
  t.frames(40);
  EXPECT_EQ(t.h.host->timeScale(), 0.0f);
  EXPECT_EQ(t.buttons(), (std::vector<std::string>{"Resume", "Main Menu"}));
  ASSERT_TRUE(t.tapText("Resume"));
  EXPECT_EQ(t.h.host->timeScale(), 1.0f);
  EXPECT_EQ(t.sceneName(), "Extras");
}

TEST(ExtrasScene, TheVolumeSliderSetsTheVolumeOfTheGamesSounds) {
  // Kept outside the block so that the value outlives the first harness and can be given to the
  // second.
  float stored = -1;
  {
    Extras t;
    t.openFromMainMenu();
    ASSERT_TRUE(t.tapText("Options"));
    ASSERT_TRUE(t.tapText("Audio"));
    // Both pointers lead into the last frame's record, so the tap position is worked out from them
    // before more frames are drawn.
    const host::DrawRecord::GuiRect* bed = nullptr;
    const host::DrawRecord::GuiRect* thumb = nullptr;
    for (const auto& r : t.last().rects) {
      if (r.style == "horizontalslider") bed = &r;
      if (r.style == "horizontalsliderthumb") thumb = &r;
    }
    ASSERT_NE(bed, nullptr);
    ASSERT_NE(thumb, nullptr);
    // The thumb's centre at a quarter of its track.
    float track = bed->rect.width - thumb->rect.width;
    // The thumb's centre travels from half a thumb inside the left end to half a thumb inside the
    // right. With a bed 200 wide and a thumb 20 wide the track is 180, and a quarter of the way is
    // 10 + 45 = 55 from the left edge.
    t.h.platform.tap({bed->rect.x + thumb->rect.width / 2 + track * 0.25f, bed->rect.y + bed->rect.height / 2});
    t.frames(2);
    // The default of -1 lies outside the volume's range, so a value that was never stored fails
    // the check below.
    stored = t.store().getFloat("AudioVolume", -1);
    EXPECT_NEAR(stored, 0.25f, 0.01f);
    EXPECT_NEAR(t.h.host->volume(), 0.25f, 0.01f);

    // With two players no computer reply follows, so the last sound played belongs to the tapped
    // move.
    t.store().setString("2Player", "True");
    t.open("MainScene");
    t.tapMove("e2", "e4");
    ASSERT_FALSE(t.h.platform.playedSounds().empty());
    EXPECT_NEAR(t.h.platform.playedSounds().back().volume, 0.25f, 0.01f) << "the move sound";
  }
  Extras restarted;
  restarted.store().setFloat("AudioVolume", stored);
  restarted.store().setString("2Player", "True");
  restarted.open("MainScene");
  restarted.tapMove("e2", "e4");
  ASSERT_FALSE(restarted.h.platform.playedSounds().empty());
  EXPECT_NEAR(restarted.h.platform.playedSounds().back().volume, 0.25f, 0.01f) << "after a restart";
}

// The store keeps the gold under TOTAL_SCORE and the board art level under SPELL_HEAL. With
// nothing stored level() gives 0, though the shop already shows level 1 of 5.
struct BoardArtShop : Extras {
  void openShop() {
    openFromMainMenu();
    ASSERT_TRUE(tapText("Upgrades"));
  }
  int gold() { return store().getInt("TOTAL_SCORE", 0); }
  int level() { return store().getInt("SPELL_HEAL", 0); }
};

TEST(ExtrasScene, TheUpgradeShopSellsBoardArtForGold) {
  BoardArtShop t;
  t.openShop();
  EXPECT_NE(t.last().findText("Board Art 1 / 5"), nullptr);
  EXPECT_EQ(t.last().findTextContaining("Hints"), nullptr) << "help is free in every game";
  EXPECT_EQ(t.last().findTextContaining("Undo"), nullptr);
  EXPECT_NE(t.last().findText("Upgrade Shop\nGold:0"), nullptr);

  // Without enough gold nothing changes.
  t.store().setInt("TOTAL_SCORE", 99);
  t.frames(1);
  ASSERT_TRUE(t.tapText("Cost:100"));
  EXPECT_EQ(t.level(), 0);
  EXPECT_EQ(t.gold(), 99);

  // With enough, each level costs its price and the last reads MAXED OUT.
  t.store().setInt("TOTAL_SCORE", 2700);
  t.frames(1);
  struct Step {
    const char* price;
    int level;
    int goldLeft;
  };
  for (Step s :
       {Step{"Cost:100", 2, 2600}, Step{"Cost:300", 3, 2300}, Step{"Cost:700", 4, 1600}, Step{"Cost:1500", 5, 100}}) {
    ASSERT_TRUE(t.tapText(s.price)) << s.price;
    EXPECT_EQ(t.level(), s.level);
    EXPECT_EQ(t.gold(), s.goldLeft);
  }
  EXPECT_NE(t.last().findText("Board Art 5 / 5"), nullptr);
  const auto* maxed = t.last().findText("MAXED OUT");
  ASSERT_NE(maxed, nullptr);
  EXPECT_LT(maxed->color.a, 1.0f) << "drawn disabled";
  t.tapText("MAXED OUT");
  EXPECT_EQ(t.level(), 5);
  EXPECT_EQ(t.gold(), 100);
}

TEST(ExtrasScene, BoardArtLevelsUnlockThemesChosenInTheOptionsAndShownOnTheBoard) {
  BoardArtShop t;
  ASSERT_GE(BoardArt::themes().size(), 4u);
  std::set<std::string_view> names;
  for (const BoardTheme& theme : BoardArt::themes()) names.insert(theme.name);
  EXPECT_EQ(names.size(), BoardArt::themes().size()) << "each theme has a name of its own";

  auto chooseInOptions = [&] {
    t.open("Options");
    std::vector<std::string> seen;
    auto* text = t.h.host->scene().find("Options")->getComponent<Options>()->BoardThemeText;
    for (int i = 0; i < 4; ++i) {
      seen.push_back(text->text);
      t.tapButton("BoardThemeButton");
    }
    return seen;
  };
  EXPECT_EQ(chooseInOptions(),
            (std::vector<std::string>{"Board: Walnut", "Board: Walnut", "Board: Walnut", "Board: Walnut"}))
      << "only the first theme before any is bought";

  t.store().setInt("TOTAL_SCORE", 100);
  t.openShop();
  ASSERT_TRUE(t.tapText("Cost:100"));
  const std::vector<std::string> cycle = chooseInOptions();
  EXPECT_EQ(cycle, (std::vector<std::string>{"Board: Walnut", "Board: Ocean", "Board: Walnut", "Board: Ocean"}));
  t.tapButton("BoardThemeButton");  // Ocean, stored for the game
  t.tapButton("StartButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
  const BoardTheme& ocean = BoardArt::themes()[1];
  auto colorOf = [&](const char* square) {
    return t.h.host->scene().find(square)->getComponent<host::MeshRenderer>()->material->color;
  };
  EXPECT_EQ(colorOf("0"), ocean.light) << "a8 is light";
  EXPECT_EQ(colorOf("1"), ocean.dark);

  // A choice that is no longer unlocked (a store reset) reads as the first theme.
  t.store().setInt("SPELL_HEAL", 1);
  t.open("MainScene");
  EXPECT_EQ(colorOf("0"), BoardArt::themes()[0].light);
}

}  // namespace

namespace {

TEST(ExtrasScene, OpponentsAreChosenUnderNewGameEachOpenFromTheStart) {
  Extras t;
  t.openFromMainMenu();
  const std::vector<std::string> hub = t.buttons();
  EXPECT_EQ(std::count(hub.begin(), hub.end(), "Stage Select"), 0) << "one way to choose an opponent";
  // A fresh store: the strongest opponent is a tap away, and it plays.
  t.open("Options");
  t.h.platform.pressKey(host::Key::End);
  t.frames(1);
  t.h.platform.releaseKey(host::Key::End);
  t.frames(1);
  const OpponentEntry& strongest = opponent_catalogue::All().back();
  EXPECT_EQ(t.h.host->scene().find("Options")->getComponent<Options>()->OpponentButton->accessibleName,
            "Opponent: " + strongest.Label());
  t.tapButton("StartButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.game().CurrentOpponent(), strongest);
}

}  // namespace
