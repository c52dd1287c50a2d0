/*
 * Checks the settings store from the outside: typed values go in, save writes them to a file, and
 * a second store opened on that file has to read the same values back. Damaged files are made from
 * raw bytes and must be noticed, moved aside and reported once for the player. The fixture gives
 * each test its own temporary folder and a quiet log, whose line count shows whether the store
 * complained. The last tests cover the default path and the moments at which the host writes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "HostTestSupport.h"
#include "host/Log.h"
#include "host/SettingsStore.h"

namespace host {
namespace {

using testing::TemporaryFolder;

// Reads in binary mode so that bytes compare exactly. A file that cannot be opened gives an empty
// string.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the bytes
// are there for whatever opens the file next.
void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Finds the files that the store has moved aside, by the mark in their names. The folder must
// exist, or the iterator throws.
std::vector<std::filesystem::path> corruptCopies(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

struct StoreTest : ::testing::Test {
  TemporaryFolder folder;
  Log log;
  // Built from folder, so it must stay declared after it. The subfolder does not exist at first,
  // and the first save has to create it.
  std::filesystem::path file = folder.path() / "pocket-chess" / "settings.txt";
  void SetUp() override { log.setEchoToStderr(false); }
};

TEST_F(StoreTest, ValuesOfEveryKindRoundTripThroughTheFile) {
  // Each text holds something that could upset a line-based format: quotes, line ends, bytes that
  // look like a record and an end line, or an awkward key. The zero byte needs an explicit length
  // of 3, because a string built from the bare literal would stop after "a".
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"FEN", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
      {"empty", ""},
      {"quotes", "he said \"hi\" and 'bye' \\ backslash"},
      {"lines", "first\nsecond\r\nthird\n"},
      {"non-ASCII", "Échecs – ♔♕ 棋 \xF0\x9F\x98\x80"},
      {"looks like a file", "i 3:abc 5\nend 9 0000\n"},
      {"zero byte", std::string("a\0b", 3)},
      {"key with spaces and : colons\n", "v"},
  };
  {
    SettingsStore store(file, log);
    for (const auto& [key, value] : texts) store.setString(key, value);
    // The smallest int is written as a difference because 2147483648 does not fit in an int.
    store.setInt("TOTAL_SCORE", -2147483647 - 1);
    store.setInt("Music", 1);
    store.setFloat("AudioVolume", 0.4f);
    // Lies below the smallest normal float, about 1.18e-38, so it tests whether the file keeps
    // very small values exactly.
    store.setFloat("tiny", 1e-38f);
    store.setFloat("inf", std::numeric_limits<float>::infinity());
    ASSERT_TRUE(store.save());
  }
  // The first store is gone by now, so these values can come from the file alone.
  SettingsStore again(file, log);
  // The default "missing" tells a stored empty text from a lost key.
  for (const auto& [key, value] : texts) EXPECT_EQ(again.getString(key, "missing"), value) << key;
  EXPECT_EQ(again.getInt("TOTAL_SCORE"), -2147483647 - 1);
  EXPECT_EQ(again.getInt("Music"), 1);
  EXPECT_EQ(again.getFloat("AudioVolume"), 0.4f);
  EXPECT_EQ(again.getFloat("tiny"), 1e-38f);
  EXPECT_TRUE(std::isinf(again.getFloat("inf")));
  EXPECT_EQ(log.lineCount(), 0u);
}

// A get with the wrong kind behaves like a get for a missing key: it returns the default and does
// not convert.
TEST_F(StoreTest, GetsGiveDefaultsForMissingKeysAndForOtherKinds) {
  SettingsStore store(file, log);
  store.setString("Side", "Black");
  store.setInt("Music", 2);
  EXPECT_TRUE(store.hasKey("Side"));
  EXPECT_FALSE(store.hasKey("FEN"));
  EXPECT_EQ(store.getString("FEN"), "");
  EXPECT_EQ(store.getString("FEN", "start"), "start");
  EXPECT_EQ(store.getInt("CourseIndex", 1), 1);
  EXPECT_EQ(store.getFloat("KV_SLIDE_SCALARX3", 0.5f), 0.5f);
  EXPECT_EQ(store.getInt("Side", 7), 7);  // a text is not an integer
  EXPECT_EQ(store.getString("Music", "x"), "x");
  store.setInt("Side", 3);  // a key changes kind when set again
  EXPECT_EQ(store.getInt("Side"), 3);
}

TEST_F(StoreTest, OnlyRealChangesMarkTheStoreDirty) {
  SettingsStore store(file, log);
  store.setString("Easy", "False");
  store.setFloat("AudioVolume", 0.4f);
  // NaN is unequal to itself, so a plain comparison of old and new value would see a change on
  // every pass.
  store.setFloat("nan", std::nanf(""));
  ASSERT_TRUE(store.save());
  EXPECT_FALSE(store.dirty());
  auto written = std::filesystem::last_write_time(file);

  // A screen storing the same values on every GUI pass changes nothing.
  for (int pass = 0; pass < 3; ++pass) {
    store.setString("Easy", "False");
    store.setFloat("AudioVolume", 0.4f);
    store.setFloat("nan", std::nanf(""));
    store.deleteKey("not there");
  }
  EXPECT_FALSE(store.dirty());
  // No save was called in the loop, so a newer time would mean that a setter had written the file.
  EXPECT_EQ(std::filesystem::last_write_time(file), written);

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The order matters, as each entry works on what the earlier ones left: "delete" needs the
  // "Gold" key added just before it, and "delete all" needs the keys that remain after that.
  std::vector<Change> changes = {
      {"new value", [&] { store.setString("Easy", "True"); }},
      {"new kind", [&] { store.setInt("Easy", 1); }},
      {"new key", [&] { store.setInt("Gold", 5); }},
      {"delete", [&] { store.deleteKey("Gold"); }},
      {"delete all", [&] { store.deleteAll(); }},
  };
  for (const auto& change : changes) {
    change.apply();
    EXPECT_TRUE(store.dirty()) << change.what;
    // Saving clears the dirty flag, so the next change has to set it by itself.
    ASSERT_TRUE(store.save());
  }
  store.deleteAll();  // already empty
  EXPECT_FALSE(store.dirty());
}

TEST_F(StoreTest, DeleteOneAndDeleteAll) {
  SettingsStore store(file, log);
  store.setString("FEN", "x");
  store.setString("Side", "White");
  store.setInt("TOTAL_SCORE", 100);
  store.deleteKey("FEN");
  EXPECT_FALSE(store.hasKey("FEN"));
  EXPECT_TRUE(store.hasKey("Side"));
  store.deleteAll();
  EXPECT_TRUE(store.values().empty());
  ASSERT_TRUE(store.save());
  // An emptied store still writes a valid file, and the old values do not come back from it.
  EXPECT_TRUE(SettingsStore(file, log).values().empty());
}

TEST_F(StoreTest, EveryTruncationAndEveryFlippedByteIsDetected) {
  SettingValues values{{"FEN", std::string("8/8/8/8/8/8/8/K6k w - - 0 1")}, {"Music", 1}, {"Volume", 0.25f}};
  std::string text = settings_file::encode(values);
  ASSERT_TRUE(settings_file::parse(text).values);
  // Stops one short of the full size, so even a file that lacks just its last byte must be
  // refused.
  for (std::size_t length = 0; length < text.size(); ++length) {
    EXPECT_FALSE(settings_file::parse(text.substr(0, length)).values) << "truncated to " << length;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string damaged = text;
    // Flips one bit, so the byte always differs. A "0" becomes "4", still a digit, which means
    // that checking the syntax alone would not catch every case.
    damaged[i] = static_cast<char>(damaged[i] ^ 0x04);
    auto result = settings_file::parse(damaged);
    EXPECT_FALSE(result.values) << "byte " << i;
    EXPECT_FALSE(result.error.empty());
  }
}

// Each round writes one kind of damaged file, opens a store on it and expects one log line, one
// moved copy with the same bytes, and one notice for the player.
TEST_F(StoreTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  const std::vector<std::pair<const char*, std::string>> damaged = {
      {"garbage",
       "\x7f"
       "ELF\x02\x01 not settings at all"},
      {"empty file", ""},
      {"truncated", settings_file::encode({{"FEN", std::string("abc")}}).substr(0, 30)},
      {"huge length", "pocket-chess-settings 1\ns 3:FEN 99999999999999999999:x\nend 1 0\n"},
      {"old format", "FEN=rnbqkbnr\n"},
  };
  for (const auto& [what, bytes] : damaged) {
    std::filesystem::create_directories(file.parent_path());
    // Clears the copy left by the round before, so that exactly one is expected below.
    for (const auto& old : corruptCopies(file.parent_path())) std::filesystem::remove(old);
    writeFile(file, bytes);
    // The log is shared by all rounds, so the new line is counted as a difference.
    std::size_t linesBefore = log.lineCount();
    SettingsStore store(file, log);
    EXPECT_TRUE(store.values().empty()) << what;
    EXPECT_EQ(log.lineCount(), linesBefore + 1) << what;
    EXPECT_TRUE(log.contains("moved to")) << what;
    auto copies = corruptCopies(file.parent_path());
    ASSERT_EQ(copies.size(), 1u) << what;
    EXPECT_EQ(readFile(copies[0]), bytes) << what;  // kept, not deleted
    EXPECT_FALSE(std::filesystem::exists(file)) << what;
    // Taking the trouble also clears it, which is why the second call gives None.
    EXPECT_EQ(store.takeUntoldTrouble(), SettingsStore::Trouble::Damaged) << what << ": for the player";
    EXPECT_EQ(store.takeUntoldTrouble(), SettingsStore::Trouble::None) << what << ": once";

    store.setString("Side", "White");  // and the store works on
    ASSERT_TRUE(store.save());
    EXPECT_EQ(SettingsStore(file, log).getString("Side"), "White");
    std::filesystem::remove(file);
  }
}

TEST_F(StoreTest, AMissingFileIsAnEmptyStoreWithoutComplaint) {
  SettingsStore store(file, log);
  EXPECT_TRUE(store.values().empty());
  EXPECT_EQ(log.lineCount(), 0u);
  EXPECT_FALSE(std::filesystem::exists(file));  // nothing is written until something changes
  // With nothing changed, save succeeds without creating a file.
  EXPECT_TRUE(store.save());
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(store.takeUntoldTrouble(), SettingsStore::Trouble::None);
}

// A failure is told to the player once per run of failures: the first one counts, repeats stay
// silent, and a save that works makes the next failure count again.
TEST_F(StoreTest, AFailedWriteIsLoggedAndLeavesTheStoreDirty) {
  std::filesystem::create_directories(folder.path() / "blocked");
  // A folder where the file should be: the rename cannot replace it.
  std::filesystem::create_directories(folder.path() / "blocked" / "settings.txt");
  SettingsStore store(folder.path() / "blocked" / "settings.txt", log);
  EXPECT_EQ(store.takeUntoldTrouble(), SettingsStore::Trouble::Damaged) << "a folder cannot be read";
  store.setInt("Gold", 1);
  EXPECT_FALSE(store.save());
  // The flag stays set after the failure, so the value is still due and a later save can write it.
  EXPECT_TRUE(store.dirty());
  EXPECT_TRUE(log.contains("could not be written"));
  EXPECT_EQ(store.takeUntoldTrouble(), SettingsStore::Trouble::NotSaved);
  store.setInt("Gold", 2);
  EXPECT_FALSE(store.save());
  EXPECT_EQ(store.takeUntoldTrouble(), SettingsStore::Trouble::None) << "still failing: told once";
  // Removes the empty folder that blocks the path, which lets the next save succeed and ends the
  // run of failures.
  std::filesystem::remove(folder.path() / "blocked" / "settings.txt");
  EXPECT_TRUE(store.save());
  store.setInt("Gold", 3);
  // The saved file has to move away before a folder can take its place and block the path again.
  std::filesystem::rename(folder.path() / "blocked" / "settings.txt", folder.path() / "blocked" / "kept.txt");
  std::filesystem::create_directories(folder.path() / "blocked" / "settings.txt");
  EXPECT_FALSE(store.save());
  EXPECT_EQ(store.takeUntoldTrouble(), SettingsStore::Trouble::NotSaved) << "failing again after a save worked";

  // A back end's own storage reports the same way.
  SettingsStore memory("", log);
  // Two failures reported before anyone asks still make one notice.
  memory.reportSaveResult(false);
  memory.reportSaveResult(false);
  EXPECT_EQ(memory.takeUntoldTrouble(), SettingsStore::Trouble::NotSaved);
  EXPECT_EQ(memory.takeUntoldTrouble(), SettingsStore::Trouble::None);
  memory.setInt("Gold", 4);
  EXPECT_TRUE(memory.save());
  memory.reportSaveResult(false);
  EXPECT_EQ(memory.takeUntoldTrouble(), SettingsStore::Trouble::None) << "the store's own write is not the back end's";
  // Both kinds of trouble can wait at the same time, and Damaged is handed out first. The success
  // in between ends the earlier run of failures, so the failure after it counts as new.
  memory.reportDamaged();
  memory.reportSaveResult(true);
  memory.reportSaveResult(false);
  EXPECT_EQ(memory.takeUntoldTrouble(), SettingsStore::Trouble::Damaged);
  EXPECT_EQ(memory.takeUntoldTrouble(), SettingsStore::Trouble::NotSaved);
}

TEST(SettingsLocation, UsesXdgConfigHomeElseHomeDotConfig) {
  const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
  const char* savedHome = std::getenv("HOME");
  // The values are copied because setenv may invalidate what getenv returned. After this the two
  // pointers serve as flags for whether each variable was set.
  std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";

  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(SettingsStore::defaultFile(), std::filesystem::path("/tmp/cfg/pocket-chess/settings.txt"));
  // A relative path is ignored, and the store falls back to the folder under HOME.
  setenv("XDG_CONFIG_HOME", "relative/not/allowed", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(SettingsStore::defaultFile(), std::filesystem::path("/home/player/.config/pocket-chess/settings.txt"));
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(SettingsStore::defaultFile(), std::filesystem::path("/home/player/.config/pocket-chess/settings.txt"));

  // The environment belongs to the whole process, so the old values are put back for the tests
  // that follow.
  if (savedXdg) setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
  if (savedHome) setenv("HOME", home.c_str(), 1);
}

TEST(SettingsInTheHost, AChangeIsWrittenAtTheEndOfItsFrameAndAtExit) {
  testing::HeadlessHost h;
  h.host->settings().setString("FEN", "first");
  // A setter changes memory alone; the file appears when the frame ends.
  EXPECT_FALSE(std::filesystem::exists(h.settingsFile()));
  h.frames(1);
  EXPECT_FALSE(h.host->settings().dirty());
  {
    Log quiet;
    quiet.setEchoToStderr(false);
    // Reads through a separate store, so the value comes from the file and not from the host's
    // memory.
    EXPECT_EQ(SettingsStore(h.settingsFile(), quiet).getString("FEN"), "first");
  }
  h.host->settings().setString("FEN", "second");
  // No frame runs after the second change, so the exit must have written it.
  h.restart();  // exit saves
  EXPECT_EQ(h.host->settings().getString("FEN"), "second");
}

}  // namespace
}  // namespace host
