/*
 * Checks how the host replaces one scene with another. Scenes are registered as builder functions
 * under a name and an index, and a load request takes effect when the current frame ends, so the
 * tests ask for a scene, run a frame and then look at the objects. They also cover refused
 * requests, repeated requests, and what a load resets or keeps.
 */
#include <gtest/gtest.h>

#include "HostTestSupport.h"

namespace host {
namespace {

using testing::HeadlessHost;

// Starts every test in "MainMenu", with indices 0, 1 and 2 registered.
struct ThreeScenes : ::testing::Test {
  HeadlessHost h;
  void SetUp() override {
    h.host->scenes().registerScene("MainMenu", [](Scene& s) { s.createObject("LoadButton"); });
    h.host->scenes().registerScene("Options", [](Scene& s) { s.createObject("SideButton"); });
    h.host->scenes().registerScene("MainScene", [](Scene& s) {
      s.createObject("Pieces");
      s.createObject("TurnText");
    });
    // Loads at once, without waiting for a frame, and needs the registrations above to have been
    // made.
    h.host->loadSceneNow(0);
  }
};

TEST_F(ThreeScenes, BuildIndicesFollowRegistrationOrder) {
  EXPECT_EQ(h.host->currentSceneIndex(), 0);
  EXPECT_EQ(h.host->scenes().indexOf("MainScene"), 2);
  EXPECT_EQ(h.host->scenes().nameOf(1), "Options");
}

TEST_F(ThreeScenes, LoadByNameReplacesEveryObjectAtTheEndOfTheFrame) {
  ASSERT_NE(h.host->scene().find("LoadButton"), nullptr);
  EXPECT_TRUE(h.host->loadScene("MainScene"));
  EXPECT_EQ(h.host->currentSceneIndex(), 0);  // not before the frame ends
  h.frames(1);
  EXPECT_EQ(h.host->currentSceneIndex(), 2);
  EXPECT_EQ(h.host->scene().find("LoadButton"), nullptr);
  EXPECT_NE(h.host->scene().find("Pieces"), nullptr);
  // "Pieces" and "TurnText" are the whole scene, so nothing is left over from the menu.
  EXPECT_EQ(h.host->scene().objects().size(), 2u);
}

TEST_F(ThreeScenes, ALoadedSceneCountsAsStartedOnlyOnceAFrameHasStartedItsComponents) {
  h.frames(1);
  EXPECT_TRUE(h.host->scene().started());
  h.host->loadScene("Options");
  h.frames(1);
  ASSERT_EQ(h.host->currentSceneIndex(), 1);
  EXPECT_FALSE(h.host->scene().started()) << "built at the end of the frame, not started yet";
  h.frames(1);
  EXPECT_TRUE(h.host->scene().started());
}

TEST_F(ThreeScenes, LoadByIndexAndReloadOfTheCurrentScene) {
  EXPECT_TRUE(h.host->loadScene(1));
  h.frames(1);
  EXPECT_EQ(h.host->scenes().currentName(), "Options");
  ASSERT_NE(h.host->scene().find("SideButton"), nullptr);
  // The id is kept by value because the reload destroys this object, and a pointer to it would
  // dangle. The name cannot tell the two buttons apart, but the id can.
  std::uint64_t before = h.host->scene().find("SideButton")->id();
  h.host->loadScene(h.host->currentSceneIndex());
  h.frames(1);
  ASSERT_NE(h.host->scene().find("SideButton"), nullptr);
  EXPECT_EQ(h.host->scene().objects().size(), 1u);
  EXPECT_NE(h.host->scene().find("SideButton")->id(), before);  // built anew
}

TEST_F(ThreeScenes, UnknownNamesAndIndicesAreLoggedAndChangeNothing) {
  struct Case {
    std::string name;
    int index;
  };
  // "mainmenu" differs from a registered name in case alone, so the lookup is case-sensitive.
  for (const Case& c : {Case{"Credits", 0}, Case{"", 0}, Case{"mainmenu", 0}}) {
    EXPECT_FALSE(h.host->loadScene(c.name)) << c.name;
  }
  // Valid indices run from 0 to 2, which makes -1 and 3 the nearest values outside.
  for (int index : {-1, 3, 1000}) EXPECT_FALSE(h.host->loadScene(index)) << index;
  // Gives a wrongly accepted request time to take effect before the scene is checked.
  h.frames(2);
  EXPECT_EQ(h.host->currentSceneIndex(), 0);
  EXPECT_NE(h.host->scene().find("LoadButton"), nullptr);
  EXPECT_TRUE(h.host->log().contains("'Credits' is not registered"));
  EXPECT_TRUE(h.host->log().contains("Scene index 1000 is not registered"));
}

TEST(SceneIndices, ReservedIndicesHaveNoSceneAndTheNextSceneComesAfterThem) {
  HeadlessHost h;
  h.host->scenes().registerScene("MainMenu", [](Scene& s) { s.createObject("LoadButton"); });
  h.host->scenes().reserveIndices(30);
  // Index 0 is taken and the 30 reserved ones are 1 to 30, so the next scene gets 31.
  EXPECT_EQ(h.host->scenes().registerScene("Options", [](Scene& s) { s.createObject("SideButton"); }), 31);
  h.host->loadSceneNow(0);
  // Tries the first, a middle and the last reserved index.
  for (int level : {1, 15, 30}) EXPECT_FALSE(h.host->loadScene(level)) << level;
  EXPECT_FALSE(h.host->loadScene("")) << "a reserved index has no name to load by";
  h.frames(1);
  EXPECT_EQ(h.host->currentSceneIndex(), 0);
  EXPECT_TRUE(h.host->log().contains("Scene index 15 is not registered"));
  EXPECT_TRUE(h.host->loadScene(31));
  h.frames(1);
  EXPECT_NE(h.host->scene().find("SideButton"), nullptr);
}

// A stopped clock does not hold up the load, because the swap follows the end of the frame and not
// game time. The settings belong to the host, so they outlive the scene.
TEST_F(ThreeScenes, TimeScaleReturnsToOneAndSettingsSurviveAndAreWritten) {
  h.host->setTimeScale(0);
  h.host->settings().setString("FEN", "8/8/8/8/8/8/8/K6k w - - 0 1");
  h.host->loadScene("Options");
  h.frames(1);
  EXPECT_EQ(h.host->timeScale(), 1);
  EXPECT_EQ(h.host->settings().getString("FEN"), "8/8/8/8/8/8/8/K6k w - - 0 1");
  EXPECT_FALSE(h.host->settings().dirty());
  EXPECT_TRUE(std::filesystem::exists(h.settingsFile()));
}

// A later request replaces the earlier one, so "Options" is not loaded in between.
TEST_F(ThreeScenes, OnlyTheLastRequestOfAFrameIsLoaded) {
  h.host->loadScene("Options");
  h.host->loadScene("MainScene");
  h.frames(1);
  EXPECT_EQ(h.host->currentSceneIndex(), 2);
}

}  // namespace
}  // namespace host
