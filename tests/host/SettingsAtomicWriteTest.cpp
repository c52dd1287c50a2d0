#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "HostTestSupport.h"
#include "host/Log.h"
#include "host/SettingsStore.h"

namespace host {
namespace {

// Each save writes a counter and a payload made of that counter, with a size
// that changes from save to save; a file mixing two saves would not match.
std::string payloadFor(int counter) {
  std::string unit = "<";
  unit += std::to_string(counter);
  unit += '>';
  std::string payload;
  std::size_t size = 20000 + static_cast<std::size_t>(counter % 7) * 9000;
  while (payload.size() < size) payload += unit;
  return payload;
}

[[noreturn]] void saveForever(const std::filesystem::path& file, int start) {
  Log log;
  log.setEchoToStderr(false);
  SettingsStore store(file, log);
  for (int counter = start;; ++counter) {
    store.setInt("counter", counter);
    store.setString("payload", payloadFor(counter));
    store.setString("FEN", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 " + std::to_string(counter));
    store.save();
  }
}

TEST(SettingsAtomicWrite, AKillAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
  testing::TemporaryFolder folder;
  auto file = folder.path() / "settings.txt";
  Log log;
  log.setEchoToStderr(false);
  {
    SettingsStore first(file, log);
    first.setInt("counter", 0);
    first.setString("payload", payloadFor(0));
    first.setString("FEN", "start");
    ASSERT_TRUE(first.save());
  }

  // Kills are spread over a few save cycles of this machine's disk, so that they
  // land before, during and after writes whatever the disk's speed.
  double cycle = 0;
  {
    SettingsStore scratch(folder.path() / "timing.txt", log);
    auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= 10; ++i) {
      scratch.setString("payload", payloadFor(i));
      scratch.save();
    }
    cycle = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 10;
  }
  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> delayMicroseconds(0, 1000 + static_cast<int>(cycle * 4e6));
  int lastCounter = 0;
  int changed = 0;
  // At least this many kills, and more until enough of them have landed after
  // a save finished: on a loaded machine a child often dies before its first.
  constexpr int kKills = 120, kChangesWanted = kKills / 8 + 1, kMostKills = 2000;
  for (int round = 0; round < kMostKills && (round < kKills || changed < kChangesWanted); ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveForever(file, lastCounter + 1);
    usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    SettingsStore store(file, log);
    ASSERT_EQ(log.lineCount(), 0u) << "round " << round << ": " << log.recentLines().back();
    ASSERT_TRUE(store.hasKey("counter")) << "round " << round;
    int counter = store.getInt("counter", -1);
    EXPECT_GE(counter, lastCounter) << "round " << round;  // never older than what was there
    EXPECT_EQ(store.getString("payload"), payloadFor(counter)) << "round " << round;
    if (counter != lastCounter) ++changed;
    lastCounter = counter;
  }
  // The kills must have landed while saves were happening, not only before the first.
  EXPECT_GE(changed, kChangesWanted);
}

}  // namespace
}  // namespace host
