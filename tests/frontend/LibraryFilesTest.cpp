// The library's file chooser as a player uses it natively: into a folder and
// up again, a .pgn file opened (a bad, a random and a vanished one refused
// with the reason, the library unchanged), a game saved under a typed name,
// a second Save asked before replacing a file, a path typed as a name refused.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "GameLibrary.h"
#include "GameTestSupport.h"
#include "LibraryScreen.h"
#include "host/gui/TextLayout.h"

namespace {

using chess_testing::GameHarness;
namespace fs = std::filesystem;

// Looks the screen up again on each call, so no reference outlives a change of scene. The Library
// scene must be open, since the result of find is used unchecked.
LibraryScreen& Screen(GameHarness& t) { return *t.h.host->scene().find("Library")->getComponent<LibraryScreen>(); }

// Press and release each get a frame of their own, so two calls in a row with the same key count
// as two presses.
void Key(GameHarness& t, host::Key key) {
  t.h.platform.pressKey(key);
  t.frames(1);
  t.h.platform.releaseKey(key);
  t.frames(1);
}

// A file that cannot be opened reads as an empty string, so a search for a game in it then fails.
std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The folder line names the folder shown, by its end when the whole is too wide, and fits its place.
void ExpectFolderShown(GameHarness& t, const fs::path& folder) {
  const host::DrawRecord::GuiText* line = t.last().findTextContaining("Folder: ");
  ASSERT_NE(line, nullptr);
  const std::string whole = folder.string();
  if (line->text != "Folder: " + whole) {
    const std::string start = "Folder: \u2026";
    // rfind with position 0 looks only at the beginning, so this asks whether the line starts with
    // the ellipsis.
    ASSERT_EQ(line->text.rfind(start, 0), 0u) << line->text;
    const std::string end = line->text.substr(start.size());
    EXPECT_GE(end.size(), 20u) << line->text;
    // Compares as many bytes from the end of the real path as the line shows: of a path of 130
    // with 30 shown, those from 100 on. The min keeps substr within the path should the line show
    // more than there is.
    EXPECT_EQ(whole.substr(whole.size() - std::min(whole.size(), end.size())), end) << line->text;
  }
  EXPECT_LE(host::textWidth(line->font, line->text), line->rect.width) << line->text;
}

// Gives each test a folder of its own, named after the test, and points the chooser at it through
// the environment. The harness is built in the test's body, after SetUp, so the variable is
// already set by then.
class LibraryFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(::testing::TempDir()) /
            ("library-files-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // An earlier run that was broken off may have left files here, and they would appear in the
    // listings.
    fs::remove_all(root_);
    fs::create_directories(root_ / "games");
    ::setenv("POCKET_EXPORT_DIR", root_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("POCKET_EXPORT_DIR");
    // Google Test runs TearDown after a failed assertion too, so the folder goes either way.
    fs::remove_all(root_);
  }
  fs::path root_;
};

TEST_F(LibraryFilesTest, ImportOpensAPgnFileChosenInAFolderAndRefusesABadOneLeavingTheLibraryAsItWas) {
  // Each unnamed stream is destroyed at the end of its statement, which writes and closes the file
  // before the chooser reads it.
  std::ofstream(root_ / "games" / "good.pgn") << "[White \"C\"]\n[Black \"D\"]\n\n1. d4 d5 1/2-1/2\n";
  // The second move is illegal: the king on e1 cannot reach e3 in one step.
  std::ofstream(root_ / "games" / "bad.pgn") << "1. e4 e5 2. Ke3 *\n";
  // The contents of this file and of notes.txt are a readable game, so one can be refused only for
  // having vanished and the other left out only for its ending.
  std::ofstream(root_ / "games" / "gone.pgn") << "1. e4 *\n";
  std::ofstream(root_ / "games" / "notes.txt") << "1. e4 *\n";
  {
    std::ofstream noise(root_ / "games" / "noise.pgn", std::ios::binary);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 4096; ++i) noise.put(static_cast<char>(random() & 0xff));
  }
  GameHarness t;
  t.open("Library");
  t.tapButton("ImportButton");
  ASSERT_TRUE(Screen(t).Chooser().Shown());
  EXPECT_FALSE(t.active("BackButton")) << "the library's buttons take no taps under the chooser";
  ExpectFolderShown(t, root_);
  ASSERT_TRUE(t.tapText("\u25B8 games/"));
  EXPECT_EQ(Screen(t).Chooser().Listing().folder, root_ / "games");
  EXPECT_EQ(t.last().findText("notes.txt"), nullptr) << "only .pgn files are listed";

  // The whole store is copied, not just the games, so a refused import that left any trace would
  // show.
  const auto before = t.store().values();
  const std::pair<const char*, const char*> refused[] = {
      {"bad.pgn", "Not imported: "},
      {"noise.pgn", "Not imported: "},
      {"gone.pgn", "Not imported: "},
  };
  fs::remove(root_ / "games" / "gone.pgn");  // gone between the listing and the choice
  for (const auto& [file, start] : refused) {
    ASSERT_TRUE(t.tapText(file)) << file;
    ASSERT_TRUE(t.tapText("Open"));
    const std::string said = Screen(t).Chooser().Message();
    EXPECT_EQ(said.rfind(start, 0), 0u) << file << ": " << said;
    // The opening words take 14 characters, so the message must have at least 19 to pass.
    EXPECT_GT(said.size(), std::string(start).size() + 4) << "the reason is given: " << said;
    EXPECT_NE(t.last().findText(said), nullptr) << said;
    EXPECT_TRUE(Screen(t).Chooser().Shown());
    EXPECT_EQ(t.store().values(), before) << file << " changed the library";
  }

  ASSERT_TRUE(t.tapText("good.pgn"));
  ASSERT_TRUE(t.tapText("Open"));
  EXPECT_FALSE(Screen(t).Chooser().Shown());
  EXPECT_TRUE(t.active("BackButton"));
  EXPECT_EQ(Screen(t).Message(), "Imported: C - D");
  ASSERT_EQ(Screen(t).Games().size(), 1u);

  // The chooser opens again where it was left; Up goes to the folder above, Escape closes it.
  t.tapButton("ImportButton");
  EXPECT_EQ(Screen(t).Chooser().Listing().folder, root_ / "games");
  ASSERT_TRUE(t.tapText("Up"));
  EXPECT_EQ(Screen(t).Chooser().Listing().folder, root_);
  ASSERT_TRUE(t.tapText("Open"));
  EXPECT_EQ(Screen(t).Chooser().Message(), "Choose a .pgn file first");
  // The keyboard alone: Tab walks the chooser's buttons, the first is Up... after two more, into games/.
  for (int i = 0; i < 4; ++i) Key(t, host::Key::Tab);
  Key(t, host::Key::Return);
  EXPECT_EQ(Screen(t).Chooser().Listing().folder, root_ / "games");
  bool read = false;
  for (const host::AccessibleControl& c : t.h.platform.screen().controls())
    read = read || (c.name == "good.pgn" && c.kind == host::AccessibleControl::Kind::Button && !c.behindDialog);
  EXPECT_TRUE(read) << "a screen reader reads the files as buttons";
  Key(t, host::Key::Escape);
  EXPECT_FALSE(Screen(t).Chooser().Shown());
  EXPECT_EQ(t.sceneName(), "Library");
}

TEST_F(LibraryFilesTest, ExportSavesUnderATypedNameAsksBeforeReplacingAndRefusesAPath) {
  GameHarness t;
  // Kept before the screen opens, so that the game is there as row 0. Its four half-moves are the
  // shortest mate, won by Black.
  GameLibrary(t.store()).Keep(KeptGame{0, "2027.01.02", "Player", "Level 3", "0-1", "Level 3", "", "normal",
                                       Engine::StartFen, "f2f3 e7e5 g2g4 d8h4", 4});
  t.open("Library");
  t.tapButton("GameRow0");
  t.tapButton("ExportButton");
  ASSERT_TRUE(Screen(t).Chooser().Shown());
  // The suggested name takes the game's date with its dots turned into dashes.
  EXPECT_EQ(Screen(t).Chooser().Name().rfind("pocket-chess-2027-01-02-", 0), 0u) << Screen(t).Chooser().Name();
  while (!Screen(t).Chooser().Name().empty()) Key(t, host::Key::Backspace);
  t.h.platform.typeText("../escape");
  t.frames(1);
  ASSERT_TRUE(t.tapText("Save"));
  EXPECT_EQ(Screen(t).Chooser().Message(), "A file name, not a path: no / or \\ in it");
  EXPECT_FALSE(fs::exists(root_.parent_path() / "escape.pgn"));

  // Nine presses for the nine characters of "../escape", which leave the field empty for the next
  // name.
  for (int i = 0; i < 9; ++i) Key(t, host::Key::Backspace);
  t.h.platform.typeText("Partie \u00e0");
  t.frames(1);
  // The letter takes two bytes in UTF-8. Removing only one would leave half a character before the
  // 1, and the name below would not match.
  Key(t, host::Key::Backspace);  // the whole accented letter
  t.h.platform.typeText("1");
  t.frames(1);
  EXPECT_EQ(Screen(t).Chooser().Name(), "Partie 1");
  EXPECT_NE(t.last().findText("File name: Partie 1_"), nullptr);
  ASSERT_TRUE(t.tapText("\u25B8 games/"));
  ASSERT_TRUE(t.tapText("Save"));
  EXPECT_FALSE(Screen(t).Chooser().Shown());
  const fs::path file = root_ / "games" / "Partie 1.pgn";
  EXPECT_EQ(Screen(t).Message(), "Saved to " + file.string());
  // The game was kept as squares, g2g4 and d8h4, and must come out in the notation of a PGN file.
  EXPECT_NE(Read(file).find("2. g4 Qh4# 0-1"), std::string::npos) << Read(file);

  // The same name again: asked first, replaced on the second Save.
  std::ofstream(file) << "old";
  t.tapButton("ExportAllButton");
  EXPECT_EQ(Screen(t).Chooser().Listing().folder, root_ / "games");
  ASSERT_TRUE(t.tapText("Partie 1.pgn"));  // a listed file gives its name
  ASSERT_TRUE(t.tapText("Save"));
  EXPECT_EQ(Screen(t).Chooser().Message(), "Partie 1.pgn is already there: Save again to replace it");
  EXPECT_EQ(Read(file), "old");
  ASSERT_TRUE(t.tapText("Save"));
  EXPECT_FALSE(Screen(t).Chooser().Shown());
  EXPECT_NE(Read(file).find("2. g4 Qh4# 0-1"), std::string::npos);

  // A folder that cannot be written: the reason in the chooser, which stays.
  t.tapButton("ExportAllButton");
  // The folder disappears while the chooser is showing it, so the failure comes at the moment of
  // writing.
  fs::remove_all(root_ / "games");
  ASSERT_TRUE(t.tapText("Save"));
  EXPECT_EQ(Screen(t).Chooser().Message().rfind("Not saved: ", 0), 0u) << Screen(t).Chooser().Message();
  EXPECT_TRUE(Screen(t).Chooser().Shown());
  ASSERT_TRUE(t.tapText("Cancel"));
  EXPECT_FALSE(Screen(t).Chooser().Shown());
}

TEST_F(LibraryFilesTest, AFullFolderIsShownAPageAtATimeAndADeepOneByItsEnd) {
  const fs::path many = root_ / "many";
  fs::create_directories(many);
  // Numbers from 10 to 39 all have two digits, so the order by name is also the order by number:
  // game-10 is on the first page and game-39 on the last.
  for (int i = 0; i < 30; ++i) std::ofstream(many / ("game-" + std::to_string(10 + i) + ".pgn")) << "1. e4 *\n";
  // Three folders of 40 letters make 120 characters before the root is counted, too wide for a
  // screen of 390.
  const std::string deepName(40, 'd');
  const fs::path deep = root_ / deepName / deepName / deepName;
  fs::create_directories(deep);
  GameHarness t(390, 844);
  t.open("Library");
  t.tapButton("ImportButton");
  ASSERT_TRUE(t.tapText("\u25B8 many/"));
  EXPECT_NE(t.last().findText("game-10.pgn"), nullptr);
  EXPECT_EQ(t.last().findText("game-39.pgn"), nullptr) << "the page holds what fits";
  EXPECT_EQ(t.last().findText("Previous"), nullptr) << "nothing before the first page";
  int pages = 1;
  while (t.last().findText("game-39.pgn") == nullptr && pages < 30 && t.tapText("More")) ++pages;
  EXPECT_GT(pages, 1);
  EXPECT_NE(t.last().findText("game-39.pgn"), nullptr);
  EXPECT_EQ(t.last().findText("More"), nullptr) << "nothing after the last page";
  ASSERT_TRUE(t.tapText("Previous"));
  EXPECT_EQ(t.last().findText("game-39.pgn"), nullptr);

  ASSERT_TRUE(t.tapText("Up"));
  // The three folders share one name, so the same text is tapped at each depth, and the folder
  // checked below proves that each tap went one further down.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(t.tapText("\u25B8 " + deepName + "/")) << i;
  EXPECT_EQ(Screen(t).Chooser().Listing().folder, deep);
  // The folder line keeps its end, where the player is.
  ExpectFolderShown(t, deep);
}

}  // namespace
