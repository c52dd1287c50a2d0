// The file chooser's folder logic on real folders: what a folder lists, the
// way up, and which typed names may become a file there.
#include "FolderListing.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FolderEntry and not move into the unnamed one below. A failed comparison then prints entries as
// "alpha/" or "A.pgn" rather than as raw bytes.
void PrintTo(const FolderEntry& entry, std::ostream* out) { *out << entry.name << (entry.folder ? "/" : ""); }

namespace {

namespace fs = std::filesystem;

class FolderListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the path, so tests of this fixture do not share a folder.
    // It is emptied before use as well as after, since a run that was killed never reached
    // TearDown.
    root_ = fs::path(::testing::TempDir()) /
            ("folder-listing-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  // The stream is a temporary, closed at the end of the statement, so the file is complete on disk
  // before the folder is listed.
  void File(const std::string& name) { std::ofstream(root_ / name) << "1. e4 *\n"; }
  fs::path root_;
};

TEST_F(FolderListingTest, ListsFoldersThenPgnFilesByNameLeavingOutTheRest) {
  // "x.pgn" is a folder despite its ending: it must come among the folders, not among the games.
  for (const char* folder : {"Zeta", "alpha", ".hidden", "x.pgn"}) fs::create_directory(root_ / folder);
  for (const char* file : {"b.PGN", "A.pgn", "c.txt", ".secret.pgn", "pgn", "notes.pgn.bak", "a.pgn"}) File(file);
  // Links count as what they point to: "link" is expected as a folder and "alias.pgn" as a file.
  fs::create_directory_symlink(root_ / "alpha", root_ / "link");
  fs::create_symlink(root_ / "A.pgn", root_ / "alias.pgn");
  fs::create_symlink(root_ / "gone.pgn", root_ / "dead.pgn");  // points at nothing

  const FolderListing listing = ListFolder(root_);
  EXPECT_TRUE(listing.problem.empty()) << listing.problem;
  EXPECT_EQ(listing.folder, fs::absolute(root_).lexically_normal());
  // Folders come first, and within each group case is ignored, so "alpha" precedes "Zeta". Names
  // that differ in case alone, "A.pgn" and "a.pgn", put the capital first; they need a file system
  // that tells them apart.
  const std::vector<FolderEntry> expected = {
      {"alpha", true},  {"link", true},   {"x.pgn", true},      {"Zeta", true},
      {"A.pgn", false}, {"a.pgn", false}, {"alias.pgn", false}, {"b.PGN", false},
  };
  EXPECT_EQ(listing.entries, expected);
}

TEST_F(FolderListingTest, AFolderThatCannotBeReadGivesItsReasonAndNothingElse) {
  File("game.pgn");
  // One path does not exist and the other is a file: both are reported through `problem`, with the
  // path in the text.
  for (const fs::path& folder : {root_ / "missing", root_ / "game.pgn"}) {
    const FolderListing listing = ListFolder(folder);
    EXPECT_NE(listing.problem.find("Cannot read " + folder.string()), std::string::npos) << listing.problem;
    EXPECT_TRUE(listing.entries.empty()) << folder;
  }
  // A relative folder is listed as the absolute one.
  fs::create_directory(root_ / "inner");
  // The current folder belongs to the whole process, so it is put back right after the one call
  // that needs it.
  const fs::path kept = fs::current_path();
  fs::current_path(root_);
  const FolderListing relative = ListFolder("inner/../inner/");
  fs::current_path(kept);
  EXPECT_EQ(relative.folder, fs::absolute(root_ / "inner").lexically_normal());
  EXPECT_TRUE(relative.problem.empty()) << relative.problem;
}

TEST(FolderListing, TheFolderAboveEndsAtTheRoot) {
  // The path is normalised before its last part is dropped: "/home/./anna/../bob/games" becomes
  // "/home/bob/games", then "/home/bob". A trailing slash does not count as a part.
  const std::pair<const char*, const char*> cases[] = {
      {"/home/anna/games", "/home/anna"},
      {"/home/anna/games/", "/home/anna"},
      {"/home/./anna/../bob/games", "/home/bob"},
      {"/home", "/"},
      {"/", "/"},
  };
  for (const auto& [folder, parent] : cases) EXPECT_EQ(ParentFolder(folder), fs::path(parent)) << folder;
}

TEST(FolderListing, ATypedNameBecomesOnePgnFileOfTheFolderOrIsRefusedSayingWhy) {
  // Outer spaces go and inner ones stay. ".pgn" is added unless the name already has it in either
  // case, so "report.txt" keeps its own ending and gains another.
  const std::pair<std::string, std::string> accepted[] = {
      {"game", "game.pgn"},
      {"  my game.PGN  ", "my game.PGN"},
      {"report.txt", "report.txt.pgn"},
      {"-rf", "-rf.pgn"},  // no shell reads it: a name like any other
      {"$(reboot)", "$(reboot).pgn"},
      {"Partie \u00e0 Paris", "Partie \u00e0 Paris.pgn"},
  };
  for (const auto& [typed, name] : accepted) {
    std::string problem;
    const auto made = PgnFileName(typed, problem);
    ASSERT_TRUE(made.has_value()) << typed << ": " << problem;
    EXPECT_EQ(*made, name);
  }
  // With ".pgn" added, 252 letters make 256 bytes, one more than the 255 common file systems allow
  // for a name. The explicit length 3 keeps the zero byte inside the string; without it the name
  // would end at "a" and be accepted.
  const std::pair<std::string, std::string> refused[] = {
      {"", "Type a name for the file"},
      {"   ", "Type a name for the file"},
      {"../outside", "A file name, not a path: no / or \\ in it"},
      {"/etc/passwd", "A file name, not a path: no / or \\ in it"},
      {"a\\b", "A file name, not a path: no / or \\ in it"},
      {"..", "\"..\" is not a file name"},
      {".", "\".\" is not a file name"},
      {".profile", "A name starting with a dot would be hidden"},
      {std::string("a\nb"), "The name holds a control character"},
      {std::string("a\0b", 3), "The name holds a control character"},
      {std::string(252, 'x'), "The name is too long"},
  };
  for (const auto& [typed, reason] : refused) {
    std::string problem;
    EXPECT_FALSE(PgnFileName(typed, problem).has_value()) << typed;
    EXPECT_EQ(problem, reason) << typed;
  }
}

TEST_F(FolderListingTest, TheChooserOpensInTheExportFolderElseDocumentsElseHome) {
  // The value is copied before setenv runs, because the pointer getenv returned may not survive a
  // change to the variable. Afterwards the pointer only tells whether HOME was set at all.
  const char* home = std::getenv("HOME");
  const std::string keptHome = home != nullptr ? home : "";
  fs::create_directories(root_ / "home");
  ::setenv("HOME", (root_ / "home").c_str(), 1);
  ::unsetenv("POCKET_EXPORT_DIR");
  // Each step adds one candidate that outranks those before it, so the order of these checks
  // matters.
  EXPECT_EQ(StartFolder(), root_ / "home");
  fs::create_directories(root_ / "home" / "Documents");
  EXPECT_EQ(StartFolder(), root_ / "home" / "Documents");
  ::setenv("POCKET_EXPORT_DIR", (root_ / "exports").c_str(), 1);
  // The test has not made "exports" beforehand, unlike "Documents", which counts only once it
  // exists.
  EXPECT_EQ(StartFolder(), root_ / "exports");
  ::unsetenv("POCKET_EXPORT_DIR");
  if (home != nullptr) ::setenv("HOME", keptHome.c_str(), 1);
}

}  // namespace
