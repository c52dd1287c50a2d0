/*
 * Checks the two shop screens, where gold buys upgrade levels and packs add gold, and the items
 * behind them. The screens keep their figures in the settings store: the item's level under
 * "HEALTH_BONUS" and the gold under "TOTAL_SCORE". Tests set these keys, draw a frame so that the
 * screen shows them, tap a button by its text and read the store again. Some tests call an item
 * directly, without a screen, for prices and limits that are awkward to reach by tapping.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Globals.h"
#include "GoldShop.h"
#include "MenuTestSupport.h"
#include "UpgradeShop.h"

namespace {

struct ShopTest : ::testing::Test {
  menus_test::MenuHost m;
  host::SettingsStore& store() { return m.host().settings(); }
  UpgradeShop* shop = nullptr;
  // The shop must have slid in and been drawn before a test starts, because taps and text checks
  // use the last frame drawn.
  void SetUp() override {
    shop = &m.screen<UpgradeShop>("Upgrades");
    ShopItem speed;
    speed.upgradeName = "Speed";
    shop->items.push_back(speed);
    MenuStateManager::enterState("Upgrades");
    m.frames(40);
    m.frame();
  }
  const host::DrawRecord& last() { return m.h.platform.lastFrame(); }
  // One frame handles the tap and another is drawn after it, so last() shows the result of the
  // tap. A failed ASSERT leaves only this helper; the calling test goes on.
  void tap(const std::string& text) {
    ASSERT_TRUE(m.tapText(text)) << text;
    m.frames(1);
    m.frame();
  }
};

// The cost belongs to the level the item has now and is the price of the next one. The steps
// between costs double, 100, 200, 400, 800, so each cost is twice the one before plus 100: 2 * 300
// + 100 = 700.
TEST_F(ShopTest, CostsDoubleFromLevelToLevel) {
  BaseItem item;
  struct Case {
    int level;
    int cost;
  };
  for (Case c : {Case{1, 0}, Case{2, 100}, Case{3, 300}, Case{4, 700}, Case{5, 1500}}) {
    item.setLevel(c.level);
    EXPECT_EQ(item.getGoldCost(), c.cost) << c.level;
  }
  item.setLevel(1);
  item.initalCost = 50;
  item.initalLevel = 1;
  // Level 1 was free above; with initalLevel 1 it costs 150, three times initalCost, so
  // initalLevel moves the item further along the curve.
  EXPECT_EQ(item.getGoldCost(), 150);
  item.initalLevel = 40;  // far beyond an int: held at the limit
  EXPECT_EQ(item.getGoldCost(), std::numeric_limits<int>::max());
}

TEST_F(ShopTest, StoredLevelsAreHeldWithinTheItemsRange) {
  BaseItem item;
  struct Case {
    int stored;
    int level;
  };
  // The range is 1 to 5: 0 and -4 are raised to 1, and 9 is lowered to 5.
  for (Case c : {Case{0, 1}, Case{-4, 1}, Case{3, 3}, Case{9, 5}}) {
    store().setInt("HEALTH_BONUS", c.stored);
    EXPECT_EQ(item.getCurrentLevel(), c.level) << c.stored;
  }
  store().setString("HEALTH_BONUS", "lots");
  EXPECT_EQ(item.getCurrentLevel(), 1);
  // The stored text still reads as level 1; the minimum would lift it to 7, but the maximum of 5
  // is applied last.
  item.minVal = 7;  // a muddled item: the top level wins
  EXPECT_EQ(item.getCurrentLevel(), 5);
}

TEST_F(ShopTest, TheFirstLevelIsFreeAndTheNextCostsGold) {
  // The label is three ahead of the stored level and of the top level: 1 of 5 is shown as 4 / 8,
  // and after the purchase 2 is shown as 5 / 8.
  EXPECT_NE(last().findText("Speed 4 / 8"), nullptr);
  EXPECT_NE(last().findText("Gold Shop\nGold:0"), nullptr);
  tap("Cost:0");
  EXPECT_EQ(store().getInt("HEALTH_BONUS"), 2);
  EXPECT_EQ(Globals::getTotalScore(0), 0);
  EXPECT_NE(last().findText("Speed 5 / 8"), nullptr);
  ASSERT_NE(last().findText("Cost:100"), nullptr);
}

TEST_F(ShopTest, WithoutEnoughGoldABuyChangesNothingAndSaysWhatItCostsAndHowGoldIsEarned) {
  store().setInt("HEALTH_BONUS", 3);
  // One short of the 300 that level 3 costs, to test the edge. With 350 below, the purchase goes
  // through and leaves 50.
  store().setInt("TOTAL_SCORE", 299);
  m.frame();
  EXPECT_EQ(last().findTextContaining("Gold is earned"), nullptr) << "no word before a tap";
  tap("Cost:300");
  EXPECT_EQ(store().getInt("HEALTH_BONUS"), 3);
  EXPECT_EQ(store().getInt("TOTAL_SCORE"), 299);
  m.frame();
  EXPECT_NE(last().findTextContaining("costs 300 gold; you have 299. Gold is earned by winning or drawing games"),
            nullptr);
  store().setInt("TOTAL_SCORE", 350);
  m.frame();
  tap("Cost:300");
  EXPECT_EQ(store().getInt("HEALTH_BONUS"), 4);
  EXPECT_EQ(store().getInt("TOTAL_SCORE"), 50);
  m.frame();
  EXPECT_EQ(last().findTextContaining("Gold is earned"), nullptr) << "bought: the word goes";
}

TEST_F(ShopTest, TheTopLevelIsMaxedOut) {
  store().setInt("HEALTH_BONUS", 5);
  store().setInt("TOTAL_SCORE", 100000);
  m.frame();
  EXPECT_NE(last().findText("Speed 8 / 8"), nullptr);
  const auto* maxed = last().findText("MAXED OUT");
  ASSERT_NE(maxed, nullptr);
  EXPECT_LT(maxed->color.a, 1.0f) << "drawn disabled";
  // There is gold in plenty, so only the top level can be what stops this purchase.
  tap("MAXED OUT");
  EXPECT_EQ(store().getInt("HEALTH_BONUS"), 5);
  EXPECT_EQ(store().getInt("TOTAL_SCORE"), 100000);
  BaseItem item;
  // upgradeSpell refuses by returning false, and the gold passed to it must come back
  // undiminished.
  int gold = 100000;
  EXPECT_FALSE(item.upgradeSpell(gold));
  EXPECT_EQ(gold, 100000);
}

TEST_F(ShopTest, TheBuyCallbackAnswersOnlyToBuy) {
  BaseItem item;
  item.onPressCBF("sell");
  EXPECT_FALSE(store().hasKey("HEALTH_BONUS"));
  // Nothing is stored yet, so the item is at level 1, whose cost is 0, and the purchase works
  // without gold.
  item.onPressCBF("buy");
  EXPECT_EQ(store().getInt("HEALTH_BONUS"), 2);
}

TEST_F(ShopTest, TheKeyboardBuysToo) {
  // The highlight starts on the first button, so Space needs no arrow key before it.
  m.h.platform.pressKey(host::Key::Space);
  m.frames(3);
  EXPECT_EQ(store().getInt("HEALTH_BONUS"), 2);
}

// Builds on the upgrade shop's set-up and then enters the second screen's state, which sends the
// first one out. The forty frames cover both slides.
struct GoldShopTest : ShopTest {
  GoldShop* gold = nullptr;
  void SetUp() override {
    ShopTest::SetUp();
    gold = &m.screen<GoldShop>("GoldPacks");
    GoldItem small;
    small.upgradeName = "Pouch";
    small.goldBonus = 500;
    small.productID = "pouch";
    GoldItem big;
    big.upgradeName = "Chest";
    big.costInUSD = "3";
    big.goldBonus = 2000;
    gold->items = {small, big};
    MenuStateManager::enterState("GoldPacks");
    m.frames(40);
    m.frame();
  }
};

TEST_F(GoldShopTest, PacksCreditGoldLocally) {
  EXPECT_NE(last().findText("Pouch"), nullptr);
  tap("Cost $1");
  EXPECT_EQ(Globals::getTotalScore(0), 500);
  tap("Cost $3");
  EXPECT_EQ(Globals::getTotalScore(0), 2500);
  EXPECT_NE(last().findText("Gold Shop\nGold:2500"), nullptr);
  EXPECT_TRUE(m.h.platform.openedLinks().empty());
  // purchaseItem credits a pack only for its own productID, so "chest" adds nothing to the 2500
  // and "pouch" adds 500.
  gold->items[0].purchaseItem("chest");
  EXPECT_EQ(Globals::getTotalScore(0), 2500);
  gold->items[0].purchaseItem("pouch");
  EXPECT_EQ(Globals::getTotalScore(0), 3000);
  // Ten below the largest int, a pack of 500 would overflow; the total stops at the limit instead.
  Globals::setTotalScore(std::numeric_limits<int>::max() - 10);
  gold->items[0].attemptUpgrade();
  EXPECT_EQ(Globals::getTotalScore(0), std::numeric_limits<int>::max());
}

TEST_F(GoldShopTest, OnIPhoneAPackButtonCreditsNothing) {
  m.h.platform.setRuntimePlatform(host::RuntimePlatform::IPhone);
  tap("Cost $1");
  EXPECT_EQ(Globals::getTotalScore(0), 0);
}

// Reset empties the whole store, not just the shop's keys: the stored game, the side and the
// volume go too. With saveGold the total of 1234 is the single value left; without it nothing is.
// Each pass must fill the store again, since the one before has cleared it.
TEST_F(GoldShopTest, ResetKeepsOnlyTheGoldTotal) {
  for (bool saveGold : {true, false}) {
    gold->saveGold = saveGold;
    store().setInt("TOTAL_SCORE", 1234);
    store().setInt("HEALTH_BONUS", 4);
    store().setString("FEN", "8/8/8/8/8/8/8/K6k w - - 0 1");
    store().setString("Side", "White");
    store().setFloat("AudioVolume", 0.4f);
    m.frame();
    tap("Reset");
    EXPECT_FALSE(store().hasKey("FEN")) << saveGold;
    EXPECT_FALSE(store().hasKey("Side")) << saveGold;
    EXPECT_FALSE(store().hasKey("HEALTH_BONUS")) << saveGold;
    EXPECT_FALSE(store().hasKey("AudioVolume")) << saveGold;
    if (saveGold) {
      EXPECT_EQ(store().values().size(), 1u);
      EXPECT_EQ(store().getInt("TOTAL_SCORE"), 1234);
    } else {
      EXPECT_TRUE(store().values().empty());
    }
  }
}

}  // namespace
