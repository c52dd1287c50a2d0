/*
 * Drives the menu screens as a player would: a screen is created on a headless host, entered
 * through MenuStateManager, given time to slide in, and then tapped by the text it shows. Results
 * are read from the last drawn frame, the screens' own fields and the host's settings, time scale
 * and scenes. Changes to a field or setting show up after another frame, so the tests run frames
 * between acting and checking. The stage selection tests add thirty registered levels to the same
 * fixture.
 */
#include <gtest/gtest.h>

#include "AudioState.h"
#include "CreditState.h"
#include "Globals.h"
#include "GraphicsState.h"
#include "InputState.h"
#include "MenuTestSupport.h"
#include "Misc.h"
#include "OptionState.h"
#include "PauseState.h"
#include "StageSelect.h"

namespace {

struct MenuScreensTest : ::testing::Test {
  menus_test::MenuHost m;
  // Shows `state` and lets its slide finish.
  void show(BaseMenuState& state) {
    // Entering goes through the manager by state ID, which also sends the screen shown before
    // away.
    MenuStateManager::enterState(state.getStateID());
    m.frames(40);
    m.frame();
  }
  void tap(const std::string& text) {
    // A failed ASSERT leaves just this helper, not the test that called it, so later steps still
    // run after a text was not found.
    ASSERT_TRUE(m.tapText(text)) << text;
    m.frames(1);
  }
  const host::DrawRecord& last() { return m.h.platform.lastFrame(); }
};

TEST_F(MenuScreensTest, TheAudioSliderStartsAtTheStoredVolumeAndStoresAFraction) {
  auto& audio = m.screen<AudioState>("Audio");
  show(audio);
  // With nothing stored, the volume starts at full.
  EXPECT_FLOAT_EQ(audio.musicVolume, 100);
  EXPECT_NE(last().findText("Volume: 100 %"), nullptr);
  EXPECT_NE(last().findText("Audio Menu"), nullptr);
  audio.musicVolume = 40;
  m.frame();
  // The slider works in 0..100 and the store in 0..1, so 40 is saved as 0.4. The fallback of -1
  // makes a missing entry fail.
  EXPECT_FLOAT_EQ(m.host().settings().getFloat("AudioVolume", -1), 0.4f);
  EXPECT_NE(last().findText("Volume: 40 %"), nullptr);
}

TEST_F(MenuScreensTest, ABadStoredVolumeStartsTheSliderWithinItsRange) {
  struct Case {
    std::function<void(host::SettingsStore&)> store;
    float shown;
  };
  // A stored fraction is multiplied by 100. Text and NaN fall back to full volume, while numbers
  // outside 0..1 are clamped to the nearer end: 7 gives 100 and -1 gives 0.
  std::vector<Case> cases{{[](host::SettingsStore& s) { s.setFloat("AudioVolume", 0.25f); }, 25},
                          {[](host::SettingsStore& s) { s.setString("AudioVolume", "loud"); }, 100},
                          {[](host::SettingsStore& s) { s.setFloat("AudioVolume", std::nanf("")); }, 100},
                          {[](host::SettingsStore& s) { s.setFloat("AudioVolume", 7.0f); }, 100},
                          {[](host::SettingsStore& s) { s.setFloat("AudioVolume", -1.0f); }, 0}};
  int n = 0;
  for (const Case& c : cases) {
    c.store(m.host().settings());
    // Each case needs a new screen, because the stored volume is read when a screen starts. n is
    // raised here, so failure messages count from 1.
    auto& audio = m.screen<AudioState>("Audio" + std::to_string(n++));
    m.frames(1);
    EXPECT_FLOAT_EQ(audio.musicVolume, c.shown) << n;
  }
}

TEST_F(MenuScreensTest, GraphicsButtonsStepTheHostsQualityLevel) {
  auto& graphics = m.screen<GraphicsState>("Graphics");
  show(graphics);
  // The level goes down one, back, then up one, so the host's starting level needs a neighbour on
  // either side.
  int level = m.host().qualityLevel();
  EXPECT_NE(last().findText("Graphics Quality: " + std::to_string(level)), nullptr);
  tap("-");
  EXPECT_EQ(m.host().qualityLevel(), level - 1);
  m.frame();
  tap("+");
  m.frame();
  tap("+");
  EXPECT_EQ(m.host().qualityLevel(), level + 1);
  m.frame();
  EXPECT_NE(last().findText("Graphics Quality: " + std::to_string(level + 1)), nullptr);
}

TEST_F(MenuScreensTest, TheInputScreenListsTheControlsOneALine) {
  auto& input = m.screen<InputState>("Input");
  show(input);
  EXPECT_EQ(input.m_controls, "Roll: WASD or arrow keys\nSpace: Jump\n");
  EXPECT_NE(last().findText(input.m_controls), nullptr);
}

TEST_F(MenuScreensTest, OptionsSlideTheirSubScreensInBesideThem) {
  auto& options = m.screen<OptionState>("Options");
  auto& audio = m.screen<AudioState>("AudioMenu");
  auto& graphics = m.screen<GraphicsState>("GraphicsMenu");
  auto& hub = m.screen<menus_test::ButtonScreen>("Hub");
  options.audioGO = &audio.gameObject();
  options.graphicsGO = &graphics.gameObject();
  options.mainMenuGO = &hub.gameObject();
  show(options);
  tap("Audio");
  m.frames(40);
  EXPECT_TRUE(audio.m_on);
  EXPECT_TRUE(options.m_on) << "the options stay shown";
  m.frame();
  tap("Graphics");
  m.frames(40);
  EXPECT_FALSE(audio.m_on);
  EXPECT_TRUE(graphics.m_on);
  m.frame();
  tap("Graphics");  // the current one again: nothing moves
  // m_done turns true when a slide has finished; still true right after the tap, it shows that no
  // new slide began.
  EXPECT_TRUE(graphics.m_done);
  m.frame();
  tap("Input");  // no input screen linked: the graphics one still goes
  m.frames(40);
  EXPECT_FALSE(graphics.m_on);
  // The selection is cleared even though nothing takes its place, so no stale screen stays
  // selected.
  EXPECT_EQ(options.m_currentSelectedGO, nullptr);
  m.frame();
  tap("Main Menu");
  m.frames(40);
  EXPECT_FALSE(options.m_on);
  EXPECT_TRUE(hub.m_on);
}

TEST_F(MenuScreensTest, EscapePausesAndResumeRestoresTime) {
  auto& pause = m.screen<PauseState>("Pause");
  auto& other = m.screen<menus_test::ButtonScreen>("Other");
  show(other);
  m.h.platform.pressKey(host::Key::Escape);
  m.h.platform.releaseKey(host::Key::Escape);
  m.frames(1);
  // Time stops in the frame that sees the key, before the pause screen has finished sliding in.
  EXPECT_EQ(m.host().timeScale(), 0);
  EXPECT_TRUE(pause.m_on);
  m.frames(40);  // slides on real time although game time stands
  EXPECT_TRUE(pause.m_done);
  EXPECT_FALSE(other.m_on);
  m.frame();
  tap("Resume");
  // Time runs again from the frame of the tap, while the pause screen is still to slide out.
  EXPECT_EQ(m.host().timeScale(), 1);
  m.frames(40);
  EXPECT_FALSE(pause.m_on);
}

TEST_F(MenuScreensTest, PauseRestartAndMainMenuLoadScenes) {
  struct Case {
    const char* button;
    const char* sceneAfter;
  };
  for (Case c : {Case{"Restart level", "Menus"}, Case{"Main Menu", "Start"}}) {
    m.h.host->scenes().registerScene("Start", [](host::Scene&) {});
    int menus = m.h.loadScene("Menus", [](host::Scene&) {});
    auto& pause = m.screen<PauseState>("Pause");
    pause.levelSceneIndex = menus - 1;  // "Start", registered just before
    // Restarting ends in a scene of the same name, so the name alone cannot prove a reload. The
    // marker is added after the scene was built and is gone if it was built again.
    auto& marker = m.scene().createObject("Marker");
    (void)marker;
    m.frames(1);
    m.h.platform.pressKey(host::Key::Escape);
    // One frame for the key and forty for the slide. The key stays down through the load and is
    // released at the end of the loop, so the next case starts with a fresh press.
    m.frames(41);
    m.frame();
    tap(c.button);
    m.frames(1);
    EXPECT_EQ(m.host().timeScale(), 1) << c.button;
    EXPECT_EQ(m.host().scenes().currentName(), c.sceneAfter) << c.button;
    EXPECT_EQ(m.scene().find("Marker"), nullptr) << c.button << ": the scene was built again";
    m.h.platform.releaseKey(host::Key::Escape);
  }
}

TEST_F(MenuScreensTest, CreditsCycleEverySecondOfGameTime) {
  auto& credits = m.screen<CreditState>("Credits");
  show(credits);
  m.frames(60);
  std::vector<std::string> seen;
  for (int second = 0; second < 4; ++second) {
    // This frame and the 59 below make 60, one second of game time, so successive samples fall on
    // successive jobs.
    const auto& record = m.frame();
    seen.push_back(record.findText("Programmer") != nullptr ? "Programmer"
                   : record.findText("Artist") != nullptr   ? "Artist"
                                                            : "none");
    EXPECT_NE(record.findText("The Pocket Chess team"), nullptr);
    m.frames(59);
  }
  // Compares the samples with each other, since which job comes first depends on how long the
  // screen took to appear.
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_EQ(seen[0], seen[2]);
  EXPECT_EQ(seen[1], seen[3]);
  EXPECT_NE(seen[0], "none");
  EXPECT_NE(last().findText(" Main Menu"), nullptr);
  m.host().setTimeScale(0);  // no game time, no change
  int index = credits.m_index;
  // Long enough for two changes at normal speed, so an unchanged index shows that the cycle
  // follows game time.
  m.frames(150);
  EXPECT_EQ(credits.m_index, index);
}

TEST_F(MenuScreensTest, CreditsWithFewerNamesThanJobsDoNotCrash) {
  auto& credits = m.screen<CreditState>("Credits");
  credits.workers = {"Only one"};
  show(credits);
  // More than two seconds, so the cycle also reaches a job that has no matching name.
  m.frames(130);
  EXPECT_NE(last().findText("Credits"), nullptr);
}

struct StageSelectTest : MenuScreensTest {
  StageSelect* stages = nullptr;
  void SetUp() override {
    // The menu scene already holds index 0, so level n gets scene index n, which the test of
    // tapping "Level 2" relies on.
    for (int i = 1; i <= 30; ++i) m.h.host->scenes().registerScene("Level" + std::to_string(i), [](host::Scene&) {});
    stages = &m.screen<StageSelect>("Stages");
    stages->offset = {0.05f, 0.2f};
    m.frames(1);
    show(*stages);
  }
  std::vector<int> levelsShown() {
    std::vector<int> shown;
    // Runs one past the last level to catch a button for a level that does not exist. findText has
    // to match whole texts, or "Level 1" would be found in "Level 13".
    for (int n = 1; n <= 31; ++n) {
      if (last().findText("Level " + std::to_string(n)) != nullptr) shown.push_back(n);
    }
    return shown;
  }
  static std::vector<int> range(int from, int to) {
    std::vector<int> r;
    for (int n = from; n <= to; ++n) r.push_back(n);
    return r;
  }
};

TEST_F(StageSelectTest, AFreshStoreUnlocksTheFirstTwoLevelsOfThreePages) {
  // Thirty levels at twelve a page need 30 / 12 rounded up, which is 3 pages.
  EXPECT_EQ(stages->m_maxPages, 3);
  EXPECT_EQ(levelsShown(), range(1, 12));
  float active = last().findText("Level 1")->color.a;
  EXPECT_EQ(last().findText("Level 2")->color.a, active);
  // Locked levels are still drawn, but with a lower alpha than the open ones.
  for (int n = 3; n <= 12; ++n) EXPECT_LT(last().findText("Level " + std::to_string(n))->color.a, active) << n;
  tap("Level 3");
  m.frames(1);
  EXPECT_EQ(m.host().scenes().currentName(), "Menus") << "a locked level stays";
  m.frame();
  tap("Level 2");
  m.frames(1);
  EXPECT_EQ(m.host().currentSceneIndex(), 2);
}

TEST_F(StageSelectTest, PagesWrapBothWays) {
  tap("<<");
  m.frame();
  EXPECT_EQ(stages->m_page, 2);
  // Going back from page 0 lands on page 2, which holds just the 30 - 24 = 6 levels left over.
  EXPECT_EQ(levelsShown(), range(25, 30));
  tap(">>");
  m.frame();
  EXPECT_EQ(stages->m_page, 0);
  EXPECT_EQ(levelsShown(), range(1, 12));
  tap(">>");
  m.frame();
  EXPECT_EQ(levelsShown(), range(13, 24));
}

TEST_F(StageSelectTest, LevelNamesAndUnlockingFollowTheSettings) {
  Misc::setMaxLevel(5);
  stages->useLevelNames = true;
  m.frame();
  EXPECT_NE(last().findText("Opening Moves"), nullptr);
  EXPECT_NE(last().findText("Middle Game"), nullptr);
  EXPECT_NE(last().findText("Level 3"), nullptr) << "levels past the names keep their numbers";
  // Level 5 is the highest unlocked one and so as opaque as the first; level 6 is the first to be
  // dimmed.
  EXPECT_EQ(last().findText("Level 5")->color.a, last().findText("Opening Moves")->color.a);
  EXPECT_LT(last().findText("Level 6")->color.a, last().findText("Level 5")->color.a);
  stages->dontLockLevels = true;
  m.frame();
  EXPECT_EQ(last().findText("Level 12")->color.a, last().findText("Level 5")->color.a);
}

TEST_F(StageSelectTest, AGameCanPlayTheLevelsWithItsOwnProgressAndGold) {
  std::vector<int> played;
  int unlocked = 1;
  stages->playLevel = [&](int level) { played.push_back(level); };
  // Called again for later frames rather than read once, so raising the local variable below opens
  // level 3 without rebuilding the screen.
  stages->unlockedLevels = [&] { return unlocked; };
  stages->showGold = true;
  Globals::setTotalScore(75);
  m.frame();
  EXPECT_NE(last().findText("Stage Select\nGold:75"), nullptr);
  EXPECT_LT(last().findText("Level 2")->color.a, last().findText("Level 1")->color.a) << "the store says 2, the game 1";
  tap("Level 2");
  tap("Level 1");
  // The tap on level 2 was ignored: locking is decided before playLevel is called.
  EXPECT_EQ(played, std::vector<int>{1});
  unlocked = 3;
  m.frame();
  tap("Level 3");
  EXPECT_EQ(played, (std::vector<int>{1, 3}));
  EXPECT_EQ(m.host().scenes().currentName(), "Menus") << "no scene of its own is loaded";
}

TEST_F(StageSelectTest, AnEmptyGridDrawsNoLevelsAndNoPages) {
  auto& empty = m.screen<StageSelect>("Empty");
  // Set before the screen's first frame, where the pages are counted. With no levels on a page,
  // that count cannot divide by the page size and has to come out as 0.
  empty.levelsPerRow = 0;
  m.frames(1);
  EXPECT_EQ(empty.m_maxPages, 0);
  show(empty);
  // The fixture's own stage screen has slid away by now, so its levels do not appear either.
  EXPECT_EQ(levelsShown(), std::vector<int>{});
  EXPECT_EQ(last().findText(">>"), nullptr);
}

}  // namespace
