/*
 * Drives a Host on the headless back end and checks the services it offers a game, from links and
 * screen facts to time and the debug log. Tests set up or step the fake platform, call the host,
 * then read the effect from the platform, the host or the log file. The log test fills in
 * HostOptions itself, since it needs a log file and an echo; the others use HeadlessHost, which
 * sets a temporary settings file and a fixed random seed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "HostTestSupport.h"
#include "host/LinkPolicy.h"

namespace host {
namespace {

using testing::HeadlessHost;

TEST(DeviceServices, OnlyHttpAndHttpsLinksAreOpened) {
  struct Case {
    std::string url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.org/games", true},
      {"http://example.org", true},
      {"HTTPS://example.org/a?b=c#d", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"ftp://example.org", false},
      {"market://details?id=x", false},
      {"https:example.org", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
      {"", false},
      {"example.org", false},
      {" https://example.org", false},
  };
  HeadlessHost h;
  std::size_t opened = 0;
  for (const Case& c : cases) {
    // Counted again for each case, so the checks below see just the lines this one link adds;
    // isOpenableLink must add none.
    std::size_t logged = h.host->log().lineCount();
    EXPECT_EQ(h.host->openLink(c.url), c.opened) << c.url;
    EXPECT_EQ(isOpenableLink(c.url), c.opened) << c.url;
    if (c.opened) {
      ++opened;
      EXPECT_EQ(h.platform.openedLinks().back(), c.url);
      EXPECT_EQ(h.host->log().lineCount(), logged);
    } else {
      EXPECT_EQ(h.host->log().lineCount(), logged + 1) << c.url;  // refused and logged
    }
  }
  // A refused link that still reached the platform would not show in the loop, but it makes this
  // total too large.
  EXPECT_EQ(h.platform.openedLinks().size(), opened);
}

TEST(DeviceServices, ScreenMemoryAndPlatformComeFromTheBackEnd) {
  HeadlessHost h(1024, 768);
  h.platform.setSystemMemoryMB(512);
  h.platform.setRuntimePlatform(RuntimePlatform::Android);
  EXPECT_EQ(h.host->screenWidth(), 1024);
  EXPECT_EQ(h.host->screenHeight(), 768);
  EXPECT_EQ(h.host->systemMemorySize(), 512);
  EXPECT_EQ(h.host->runtimePlatform(), RuntimePlatform::Android);
  EXPECT_EQ(platformName(RuntimePlatform::IPhone), "iPhone");
}

TEST(DeviceServices, NeverSleepKeepsTheScreenOn) {
  HeadlessHost h;
  EXPECT_TRUE(h.platform.screenSleepAllowed());
  h.host->setSleepTimeout(sleep_timeout::kNeverSleep);
  EXPECT_EQ(h.host->sleepTimeout(), -1);
  EXPECT_FALSE(h.platform.screenSleepAllowed());
  h.host->setSleepTimeout(sleep_timeout::kSystemSetting);
  EXPECT_TRUE(h.platform.screenSleepAllowed());
}

TEST(DeviceServices, QualityLevelsStepWithinTheirRange) {
  HeadlessHost h;
  EXPECT_EQ(h.host->qualityLevel(), kDefaultQualityLevel);
  // Ten steps overrun the table as long as it has at most ten levels, so the index has to stop at
  // the ends.
  for (int i = 0; i < 10; ++i) h.host->increaseQualityLevel();
  EXPECT_EQ(h.host->qualityLevel(), static_cast<int>(kQualityLevels.size()) - 1);
  for (int i = 0; i < 10; ++i) h.host->decreaseQualityLevel();
  EXPECT_EQ(h.host->qualityLevel(), 0);
  // Each level changes something the renderer does.
  for (std::size_t i = 1; i < kQualityLevels.size(); ++i) {
    const auto& a = kQualityLevels[i - 1].settings;
    const auto& b = kQualityLevels[i].settings;
    EXPECT_TRUE(a.resolutionScale < b.resolutionScale || a.msaaSamples < b.msaaSamples) << i;
  }
}

TEST(DeviceServices, RandomRangeIncludesBothEndsEvenly) {
  HeadlessHost h;
  std::set<int> seen;
  int ones = 0;
  for (int i = 0; i < 4000; ++i) {
    int side = h.host->randomRange(0, 1);
    seen.insert(side);
    ones += side;
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1}));
  // 4000 even draws have a standard deviation of about 32, so a margin of 200 is over six of them.
  EXPECT_NEAR(ones, 2000, 200);
  for (int i = 0; i < 100; ++i) {
    // Bounds in the wrong order are accepted, and the result still lies between them.
    int v = h.host->randomRange(5, -5);
    EXPECT_GE(v, -5);
    EXPECT_LE(v, 5);
  }
  EXPECT_EQ(h.host->randomRange(7, 7), 7);
}

TEST(DeviceServices, TimeRunsOnTheFakeClockAndTheScaleStopsGameTimeOnly) {
  HeadlessHost h;
  h.platform.setFrameStep(0.02);
  // The first frame adds no time: six frames at 0.02 s give 0.1 s, which is five steps.
  h.frames(6);
  EXPECT_NEAR(h.host->realtimeSinceStartup(), 0.1, 1e-9);
  EXPECT_NEAR(h.host->time().time, 0.1, 1e-6);
  EXPECT_NEAR(h.host->deltaTime(), 0.02, 1e-6);
  h.host->setTimeScale(0);
  h.frames(5);
  EXPECT_NEAR(h.host->realtimeSinceStartup(), 0.2, 1e-9);
  EXPECT_NEAR(h.host->time().time, 0.1, 1e-6);
  EXPECT_EQ(h.host->deltaTime(), 0);
  h.platform.advanceClock(30);  // a stall is not a 30 s jump of game time
  h.host->setTimeScale(1);
  h.frames(1);
  // The 30 s went by on the real clock, yet the game's step is cut to kMaxDeltaTime.
  EXPECT_LE(h.host->deltaTime(), Time::kMaxDeltaTime);
}

std::vector<std::string> echoed;  // what the log's echo got (the browser sends it to the console)
void echoLine(std::string_view line) { echoed.emplace_back(line); }

TEST(DeviceServices, TheDebugLogGoesToItsFileItsEchoAndTheHistory) {
  testing::TemporaryFolder folder;
  HeadlessPlatform platform;
  HostOptions options;
  options.settingsFile = folder.path() / "settings.txt";
  // The test does not create the logs folder, so the host has to.
  options.logFile = folder.path() / "logs" / "debug.log";
  options.logToStderr = false;
  options.logEcho = echoLine;
  echoed.clear();
  {
    // The inner block destroys the host before the file is read back, so no line can still be
    // waiting in an open log.
    Host host(platform, options);
    // debugLog takes no host, yet its line must reach this one's log.
    debugLog("Done now");
    host.log().write("Fiixxxxx");
    EXPECT_TRUE(host.log().contains("Done now"));
    EXPECT_EQ(host.log().lineCount(), 2u);
    // Without an echo the next line goes to the file and the history alone.
    host.log().setEchoTo(nullptr);
    host.log().write("White");
  }
  std::ifstream in(options.logFile);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "Done now\nFiixxxxx\nWhite\n");
  EXPECT_EQ(echoed, (std::vector<std::string>{"Done now", "Fiixxxxx"}));
}

}  // namespace
}  // namespace host
