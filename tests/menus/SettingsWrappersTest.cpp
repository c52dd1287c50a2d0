/*
 * Checks the static wrappers that keep settings, scores and levels in the host's settings store,
 * and a few helpers for screen, platform and scene objects. The tests go through both ends: they
 * write with a wrapper and read the raw key, or store a raw value and read it with the wrapper, so
 * that key names and encodings are fixed as well as results. The fixture makes a new host for each
 * test, and its store starts empty. Raw reads often pass -1 as the default, which tells a missing
 * key from a stored 0.
 */
#include <gtest/gtest.h>

#include "Constants.h"
#include "Globals.h"
#include "HostTestSupport.h"
#include "Misc.h"
#include "host/Camera.h"
#include "host/Host.h"

namespace {

struct SettingsWrappersTest : ::testing::Test {
  host::testing::HeadlessHost h{1280, 720};
  host::SettingsStore& store() { return h.host->settings(); }
};

TEST_F(SettingsWrappersTest, AFreshStoreReadsTheDefaults) {
  EXPECT_TRUE(Constants::isSFXOn());
  EXPECT_TRUE(Constants::isMusicOn());
  EXPECT_TRUE(Constants::getLookAtPost());
  EXPECT_FALSE(Constants::isNight());
  EXPECT_FALSE(Constants::getPracticeMode());
  EXPECT_FLOAT_EQ(Constants::getSliderScalar(), 0.5f);
  EXPECT_EQ(Constants::getCourseIndex(), 1);
  EXPECT_EQ(Constants::getLastSceneIndex(), 1);
  EXPECT_EQ(Constants::getHighscore("course3"), 0);
  // With nothing stored the highest level is 2 and not 0 or 1, which is why setMaxLevel refuses 2
  // on a fresh store further down.
  EXPECT_EQ(Misc::getMaxLevel(), 2);
  EXPECT_EQ(Misc::getStartRound(), 1);
  EXPECT_EQ(Misc::getStartSpawnerIndex(), 0);
  EXPECT_EQ(Globals::getTotalScore(0), 0);
  EXPECT_TRUE(store().values().empty()) << "reading must not write defaults";
}

// Both settings live under "SFX", so writing either one changes the other. Only their defaults
// differ: while the key is absent, sound effects read true and practice mode false.
TEST_F(SettingsWrappersTest, PracticeModeAndSoundEffectsShareOneKey) {
  Constants::setSFXOn(false);
  Constants::setPracticeMode(true);
  EXPECT_TRUE(Constants::isSFXOn());
  EXPECT_EQ(store().getInt("SFX", -1), 1);
  Constants::setSFXOn(false);
  EXPECT_FALSE(Constants::getPracticeMode());
  EXPECT_EQ(store().getInt("SFX", -1), 0);
}

TEST_F(SettingsWrappersTest, BooleansAreTheIntegersOneAndZeroAndOnlyOneReadsTrue) {
  struct Case {
    int stored;
    bool music;
  };
  // Only 1 reads true: 2 and -1 give false, unlike the usual rule that anything but zero is true.
  for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    store().setInt("Music", c.stored);
    EXPECT_EQ(Constants::isMusicOn(), c.music) << c.stored;
  }
  store().setString("Music", "True");  // another kind of value reads as absent: the default
  EXPECT_TRUE(Constants::isMusicOn());
  Constants::setMusicOn(false);
  EXPECT_EQ(store().getInt("Music", -1), 0);
  Constants::setBool("Flag", true);
  EXPECT_EQ(store().getInt("Flag", -1), 1);
  EXPECT_TRUE(Constants::getBool("Flag", false));
  EXPECT_FALSE(Constants::getBool("Missing", false));
  EXPECT_TRUE(Constants::getBool("Missing", true));
}

// The store holds the opposite of what the getter returns: false is written as 1, and only 0 reads
// true. toggleLookAtHole works on the same key, so it takes the 1 back to 0. "Night" is not
// inverted: absent it reads false, and the first toggle writes 1.
TEST_F(SettingsWrappersTest, LookAtPostIsStoredInverted) {
  Constants::setLookAtPost(false);
  EXPECT_EQ(store().getInt("LookAtPost", -1), 1);
  EXPECT_FALSE(Constants::getLookAtPost());
  Constants::toggleLookAtHole();
  EXPECT_EQ(store().getInt("LookAtPost", -1), 0);
  EXPECT_TRUE(Constants::getLookAtPost());
  store().setInt("LookAtPost", 7);  // anything but 0 reads false
  EXPECT_FALSE(Constants::getLookAtPost());
  Constants::toggleDayNight();
  EXPECT_EQ(store().getInt("Night", -1), 1);
  Constants::toggleDayNight();
  EXPECT_EQ(store().getInt("Night", -1), 0);
}

// The key texts are the format of the saved data. If one changed, values already stored under the
// old text would no longer be found.
TEST_F(SettingsWrappersTest, ValuesGoUnderTheirFixedKeys) {
  Constants::setCourseIndex(4);
  Constants::setLastSceneIndex(7);
  Constants::setSliderScalar(0.25f);
  Constants::setHighscore("course3", 990);
  Misc::setStartRound(5);
  Misc::setStartSpawnerIndex(2);
  Globals::setNomLives(3);
  Globals::setTotalScore(1200);
  Globals::setIntValue(Globals::Upgrade::SPELL_NUKE, 4);
  EXPECT_EQ(store().getInt("CourseIndex"), 4);
  EXPECT_EQ(store().getInt("LAST_SCENE"), 7);
  EXPECT_FLOAT_EQ(store().getFloat("KV_SLIDE_SCALARX3"), 0.25f);
  EXPECT_EQ(store().getInt("course3"), 990);
  EXPECT_EQ(store().getInt("XX_START_ROUND"), 5);
  EXPECT_EQ(store().getInt("XX_START_SPAWNER"), 2);
  EXPECT_EQ(store().getInt("NOM_LIVES"), 3);
  EXPECT_EQ(store().getInt("TOTAL_SCORE"), 1200);
  EXPECT_EQ(store().getInt("SPELL_NUKE"), 4);
  // The enumerator leads to the same key as setTotalScore, so it reads 1200. GUN_SPLITTER was
  // never stored, so the caller's default of 9 comes back.
  EXPECT_EQ(Globals::getIntValue(Globals::State::TOTAL_SCORE, 0), 1200);
  EXPECT_EQ(Globals::getIntValue(Globals::Upgrade::GUN_SPLITTER, 9), 9);
}

TEST_F(SettingsWrappersTest, EnumerationNamesAreTheKeys) {
  const char* upgrades[] = {"HEALTH_BONUS", "HEALTH_REGEN", "SPELL_HEAL",  "SPELL_BOOST",
                            "SPELL_NUKE",   "WALL_REPLENT", "GUN_SPLITTER"};
  // The cast from 0 to 6 ties the order of the enumerators to this list as well as their names.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Globals::toString(static_cast<Globals::Upgrade>(i)), upgrades[i]);
  EXPECT_EQ(Globals::toString(Globals::State::NOM_LIVES), "NOM_LIVES");
  EXPECT_EQ(Globals::toString(Globals::State::TOTAL_SCORE), "TOTAL_SCORE");
}

// The return value tells whether the level was raised. An equal or lower level is refused without
// a write, so after setMaxLevel(2) the key is still absent; 3 beats the default of 2 and is
// stored, and a second 3 is refused.
TEST_F(SettingsWrappersTest, SetMaxLevelOnlyRaises) {
  EXPECT_FALSE(Misc::setMaxLevel(2));
  EXPECT_FALSE(store().hasKey("XXX_MAXX_LEVEL"));
  EXPECT_FALSE(Misc::setMaxLevel(1));
  EXPECT_TRUE(Misc::setMaxLevel(3));
  EXPECT_EQ(store().getInt("XXX_MAXX_LEVEL"), 3);
  EXPECT_FALSE(Misc::setMaxLevel(3));
  EXPECT_EQ(Misc::getMaxLevel(), 3);
}

TEST_F(SettingsWrappersTest, ScreenScalarHalvesOnSmallScreens) {
  EXPECT_EQ(Constants::getScreenScalar(), (host::Vec2{1, 1}));
  // Taller than the 720 of the first screen but much narrower, and both axes are halved alike.
  h.platform.setScreenSize(480, 800);
  EXPECT_EQ(Constants::getScreenScalar(), (host::Vec2{0.5f, 0.5f}));
}

TEST_F(SettingsWrappersTest, MobilePlatformsAreThePhones) {
  struct Case {
    host::RuntimePlatform platform;
    bool mobile;
  };
  for (Case c : {Case{host::RuntimePlatform::IPhone, true}, Case{host::RuntimePlatform::Android, true},
                 Case{host::RuntimePlatform::Linux, false}, Case{host::RuntimePlatform::Web, false}}) {
    h.platform.setRuntimePlatform(c.platform);
    EXPECT_EQ(Misc::isMobilePlatform(), c.mobile) << host::platformName(c.platform);
  }
}

TEST_F(SettingsWrappersTest, SceneObjectUtilities) {
  h.loadScene("Utilities", [](host::Scene&) {});
  host::Scene& scene = h.host->scene();
  host::GameObject& parent = scene.createObject("parent");
  host::GameObject& first = scene.createObject("first", &parent);
  host::GameObject& second = scene.createObject("second", &parent);
  host::GameObject& lonely = scene.createObject("lonely");
  // Only the children are switched; the parent keeps its own state. setActiveRecursively further
  // down does switch the parent too, but only when it has children.
  Misc::setChildrenActive(&parent, false);
  EXPECT_TRUE(parent.activeSelf());
  EXPECT_FALSE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  Misc::setChildrenActiveRecursively(&parent, true);
  EXPECT_TRUE(first.activeSelf() && second.activeSelf());
  Misc::setActiveRecursively(&lonely, false);
  EXPECT_TRUE(lonely.activeSelf()) << "an object without children is left alone";
  Misc::setActiveRecursively(&parent, false);
  EXPECT_FALSE(parent.activeSelf());
  parent.setActive(true);

  // The second child gets its camera first, since the null result could not be seen once the first
  // child had one.
  second.addComponent<host::Camera>();
  EXPECT_EQ(Misc::getComponentInChildrenNotSelf(&parent, "Camera"), nullptr) << "only the first child is searched";
  first.addComponent<host::Camera>();
  EXPECT_EQ(Misc::getComponentInChildrenNotSelf(&parent, "Camera"), first.getComponent("Camera"));
  EXPECT_EQ(Misc::getComponentInChildrenNotSelf(&lonely, "Camera"), nullptr);

  // The turn is there to show that the copy does not take it over: the copy must stand at the
  // given position with zero angles.
  lonely.localEulerAngles = {0, 90, 0};
  Misc::createAndDestroyGameObject(&lonely, {1, 2, 3}, 1.0f);
  // A null object must be accepted without making anything.
  Misc::createAndDestroyGameObject(nullptr, {1, 2, 3}, 1.0f);
  host::GameObject* copy = nullptr;
  for (const auto& object : scene.objects()) {
    // The copy bears the name of its original, so the two can be told apart only by address.
    if (object.get() != &lonely && object->name() == "lonely") copy = object.get();
  }
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->localPosition, (host::Vec3{1, 2, 3}));
  EXPECT_EQ(copy->localEulerAngles, (host::Vec3{}));
  h.frames(30);
  EXPECT_NE(scene.find("lonely"), nullptr);
  h.frames(40);  // past one second of game time
  int copies = 0;
  // Destroyed objects may still be in the list, so they are left out of the count. The one that
  // remains is the original, as the copy's one second is over after 70 frames.
  for (const auto& object : scene.objects()) copies += object->name() == "lonely" && !object->destroyed();
  EXPECT_EQ(copies, 1);
}

}  // namespace
