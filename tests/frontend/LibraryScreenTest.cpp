// The library screen as a player uses it: reached from the main menu, the
// kept games listed newest first a page at a time, a game exported to a file
// (saved from the file chooser) or a download, a pasted game imported, a bad
// one refused with its reason.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameLibrary.h"
#include "GameTestSupport.h"
#include "LibraryScreen.h"

namespace {

using chess_testing::GameHarness;

// Four half-moves, with Black mating on the last. KeepGames therefore stores the result 0-1 and a
// ply count of 4, which the rows show as "2 moves".
constexpr const char* kFoolsMate = "f2f3 e7e5 g2g4 d8h4";

// Writes straight into the harness's store, so it has to run before the Library scene is opened on
// those games. They are kept in counting order, which makes the highest level the newest: with
// count 9 the list runs from Level 8 down to Level 0.
void KeepGames(GameHarness& t, int count) {
  GameLibrary library(t.store());
  for (int i = 0; i < count; ++i) {
    // The values are given by position, and many neighbouring fields are strings, so a change in
    // the order of KeptGame's fields could still compile while filling the wrong ones.
    KeptGame game{0,
                  "2027.01.02",
                  "Player",
                  "Level " + std::to_string(i),
                  "0-1",
                  "Level " + std::to_string(i),
                  "",
                  "normal",
                  Engine::StartFen,
                  kFoolsMate,
                  4};
    library.Keep(game);
  }
}

// Call it only while the Library scene is open, since both lookups are dereferenced at once. The
// tests ask for the screen afresh each time instead of holding the reference across scene changes.
LibraryScreen& Screen(GameHarness& t) { return *t.h.host->scene().find("Library")->getComponent<LibraryScreen>(); }

// The row is a place on the page shown, counted from 0 at the top, not an index into the library:
// after a tap on Older, row 0 holds a different game.
std::string RowLabel(GameHarness& t, int row) {
  return t.h.host->scene().find("GameRow" + std::to_string(row) + "Text")->getComponent<host::TextWidget>()->text;
}

TEST(LibraryScreen, ListsTheKeptGamesNewestFirstAPageAtATime) {
  GameHarness t(390, 844);
  // Two more than a page holds, so a second page exists but is not full. The 9 games split into
  // Levels 8 to 2 on page one and Levels 1 and 0 on page two.
  KeepGames(t, LibraryScreen::kRows + 2);
  t.open("MainMenu");
  t.tapButton("LibraryButton");
  t.frames(2);
  ASSERT_EQ(t.sceneName(), "Library");
  EXPECT_EQ(RowLabel(t, 0), "0-1  Level 8  2 moves  2027.01.02");
  EXPECT_EQ(RowLabel(t, 1), "0-1  Level 7  2 moves  2027.01.02");
  EXPECT_NE(t.last().findText("9 games, newest first (page 1 of 2)"), nullptr);
  EXPECT_FALSE(t.active("NewerButton"));
  EXPECT_FALSE(t.active("ExportButton")) << "nothing chosen yet";
  t.tapButton("OlderButton");
  EXPECT_EQ(RowLabel(t, 0), "0-1  Level 1  2 moves  2027.01.02");
  EXPECT_EQ(RowLabel(t, 1), "0-1  Level 0  2 moves  2027.01.02");
  EXPECT_FALSE(t.active("GameRow2")) << "no row below the oldest game";
  t.tapButton("NewerButton");
  // Row 1 is chosen only after coming back to page one, so the mark must land on Level 7 and not
  // on Level 0, which had that row a moment ago.
  t.tapButton("GameRow1");
  EXPECT_EQ(RowLabel(t, 1), "> 0-1  Level 7  2 moves  2027.01.02");
  EXPECT_TRUE(t.active("ExportButton"));
  t.tapButton("BackButton");
  t.frames(2);
  EXPECT_EQ(t.sceneName(), "MainMenu");
}

// A screen reader hears the rows as one list of games in words, the chosen one
// marked, and the message line's news.
TEST(LibraryScreen, ScreenReadersGetTheGamesAsAListWithTheChosenOneMarked) {
  GameHarness t(390, 844);
  KeepGames(t, 2);
  t.open("Library");
  t.frames(2);
  // The second row is chosen, so a list that simply marked its first item would fail.
  t.tapButton("GameRow1");
  t.frames(1);
  using Kind = host::AccessibleRole::Kind;
  std::vector<std::pair<std::string, bool>> items;
  // Points into the screen's own list of controls, so no frame is run between the loop that sets
  // it and the last check.
  const host::AccessibleControl* message = nullptr;
  for (const host::AccessibleControl& c : t.h.platform.screen().controls()) {
    if (c.role.kind == Kind::ListItem) {
      EXPECT_EQ(c.role.list, "Games");
      EXPECT_EQ(c.kind, host::AccessibleControl::Kind::Button);
      items.emplace_back(c.name, c.role.chosen);
    }
    if (c.role.kind == Kind::Status) message = &c;
  }
  const std::vector<std::pair<std::string, bool>> expected = {
      {"Level 1, Black won, 2 moves, 2 January 2027", false},
      {"Level 0, Black won, 2 moves, 2 January 2027", true},
  };
  EXPECT_EQ(items, expected);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->name, "Chosen: Level 0, Black won, 2 moves, 2 January 2027");
}

// Plies are halved and rounded up, so 7 plies are 4 moves and a single ply is "1 move" in the
// singular. An empty date is left out with its comma, while one with unknown parts or a month of
// 13 is spoken just as it was stored.
TEST(LibraryScreen, ARowIsSpokenWithItsResultInWordsAndItsDateAsADate) {
  struct Case {
    const char* result;
    int plies;
    const char* date;
    const char* spoken;
  };
  const Case cases[] = {
      {"1-0", 7, "2027.01.02", "Bea, White won, 4 moves, 2 January 2027"},
      {"0-1", 1, "2026.12.31", "Bea, Black won, 1 move, 31 December 2026"},
      {"1/2-1/2", 80, "", "Bea, drawn, 40 moves"},
      {"*", 0, "2027.??.??", "Bea, unfinished, 0 moves, 2027.??.??"},
      {"1-0", 2, "2027.13.01", "Bea, White won, 1 move, 2027.13.01"},
  };
  for (const Case& c : cases) {
    KeptGame game;
    game.Opponent = "Bea";
    game.Result = c.result;
    game.Plies = c.plies;
    game.Date = c.date;
    EXPECT_EQ(LibraryScreen::RowSpoken(game), c.spoken);
  }
}

TEST(LibraryScreen, ExportsAChosenGameAsAFileOrADownload) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "library-export";
  // Emptied first, so a file left by an earlier run cannot influence this one.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  ::setenv("POCKET_EXPORT_DIR", folder.c_str(), 1);
  GameHarness t;
  KeepGames(t, 1);
  t.open("Library");
  t.tapButton("GameRow0");
  t.tapButton("ExportButton");
  // Choosing Export only opens the file chooser; nothing is reported as saved until Save is tapped
  // in it.
  ASSERT_TRUE(Screen(t).Chooser().Shown());
  EXPECT_EQ(Screen(t).Chooser().Listing().folder, folder);
  ASSERT_TRUE(t.tapText("Save"));
  EXPECT_FALSE(Screen(t).Chooser().Shown());
  const std::string message = Screen(t).Message();
  // A search with rfind from position 0 can match only at the start, so this is a prefix test.
  // "Saved to " is 9 characters long, which is why the path is cut out with substr(9) just below.
  ASSERT_EQ(message.rfind("Saved to " + folder.string(), 0), 0u) << message;
  std::ifstream in(message.substr(9));
  std::stringstream text;
  text << in.rdbuf();
  // The file is read back through the PGN reader instead of being compared as text, so the check
  // holds whatever the header layout. Moves counts half-moves, hence 4.
  const PgnGameReading read = ReadFirstPgnGame(text.str());
  ASSERT_TRUE(read.Game) << read.Problem;
  EXPECT_EQ(read.Game->Result, "0-1");
  EXPECT_EQ(read.Game->Moves.size(), 4u);
  ::unsetenv("POCKET_EXPORT_DIR");

  // From here on the platform takes downloads, so the export goes to it directly under a fixed
  // file name, with no Save to tap.
  t.h.platform.setOffersDownloads(true);
  t.tapButton("ExportAllButton");
  ASSERT_EQ(t.h.platform.downloads().size(), 1u);
  EXPECT_EQ(t.h.platform.downloads()[0].title, "pocket-chess-library.pgn");
  // The library holds coordinates such as d8h4; the exported text must carry standard notation
  // with the mate sign and the result.
  EXPECT_NE(t.h.platform.downloads()[0].text.find("2. g4 Qh4# 0-1"), std::string::npos);
  EXPECT_EQ(Screen(t).Message(), "Downloaded pocket-chess-library.pgn");
  std::filesystem::remove_all(folder);
}

TEST(LibraryScreen, ImportsAPastedGameAndRefusesABadOneSayingWhy) {
  GameHarness t;
  KeepGames(t, 1);
  t.open("Library");
  t.h.platform.setPastedText("[White \"Anna\"]\n[Black \"Ben\"]\n\n1. e4 e5 2. Nf3 Nc6 *\n");
  t.tapButton("ImportButton");
  ASSERT_TRUE(t.tapText("Paste a game"));
  EXPECT_EQ(Screen(t).Message(), "Imported: Anna - Ben");
  EXPECT_FALSE(Screen(t).Chooser().Shown());
  // The imported game goes to the top as the newest and is chosen straight away. Its PGN has no
  // date tag, so the label stops after the move count.
  EXPECT_EQ(RowLabel(t, 0), "> *  Anna - Ben  2 moves");
  EXPECT_EQ(Screen(t).Games().size(), 2u);

  // A copy of the whole store, so that a refused import is shown to have written nothing at all,
  // not merely to have added no game.
  const auto before = t.store().values();
  t.h.platform.setPastedText("1. e4 e5 2. Xf3 *");
  t.tapButton("ImportButton");
  ASSERT_TRUE(t.tapText("Paste a game"));
  EXPECT_EQ(Screen(t).Message(), "Not imported: game 1, move 2. Xf3: unknown piece letter 'X'");
  EXPECT_NE(t.last().findText("Not imported: game 1, move 2. Xf3: unknown piece letter 'X'"), nullptr);
  EXPECT_EQ(t.store().values(), before) << "the library as it was";
  EXPECT_TRUE(Screen(t).Chooser().Shown()) << "the chooser stays for another try";
  // The chooser is still open after the refusal, so Paste is tapped again without going through
  // Import. Empty text brings the instructions, not an error.
  t.h.platform.setPastedText("");
  ASSERT_TRUE(t.tapText("Paste a game"));  // nothing pasted
  EXPECT_EQ(Screen(t).Message(), "Copy a game's PGN, or a .pgn file's path, then tap Paste");
}

TEST(LibraryScreen, ImportsTheFileWhosePathIsPasted) {
  const auto file = std::filesystem::path(::testing::TempDir()) / "library-import.pgn";
  // The temporary stream is destroyed at the end of this statement, which closes the file and puts
  // its text on disk before the import reads it.
  std::ofstream(file) << "[White \"C\"]\n[Black \"D\"]\n\n1. d4 d5 1/2-1/2\n";
  GameHarness t;
  t.open("Library");
  EXPECT_NE(t.last().findText("No games yet: finished games are kept here"), nullptr);
  // The spaces and the line break around the path must be trimmed, or no such file would be found.
  t.h.platform.setPastedText("  " + file.string() + "\n");
  t.tapButton("ImportButton");
  ASSERT_TRUE(t.tapText("Paste a game"));
  EXPECT_EQ(Screen(t).Message(), "Imported: C - D");
  EXPECT_EQ(RowLabel(t, 0), "> 1/2-1/2  C - D  1 move");
  std::filesystem::remove(file);
}

}  // namespace

namespace {

TEST(LibraryScreen, PlayOnContinuesTheChosenGameAndKeepsTheOneItReplaces) {
  GameHarness t;
  KeepGames(t, 1);
  // An unfinished game is stored: it must not be lost.
  t.store().setString("2Player", "True");
  // With two players set, both sides' moves can be tapped by hand and no computer reply joins the
  // game that is about to be replaced.
  t.open("MainScene");
  t.tapMove("d2", "d4");
  t.tapMove("d7", "d5");
  t.open("Library");
  t.tapButton("GameRow0");
  t.tapButton("PlayOnButton");
  t.frames(5);
  ASSERT_EQ(t.sceneName(), "MainScene");
  EXPECT_EQ(t.game().engine()->GameMoves(), kFoolsMate);
  EXPECT_TRUE(t.game().GameOver()) << "the kept game was mated";
  // A new GameLibrary reads what really reached the store. The replaced game comes first as the
  // newest, and the game played on is still there behind it.
  const auto games = GameLibrary(t.store()).Games();
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].Moves, "d2d4 d7d5");
  EXPECT_EQ(games[0].Result, "*");
  EXPECT_EQ(games[0].Opponent, "Unfinished game");
  // Undo walks back from the end: the two players play on from the position before the mate.
  t.tapButton("ShowBoardButton");
  t.tapButton("UndoButton");
  // One tap takes back one half-move, leaving three of the four, with Black to move again.
  EXPECT_EQ(t.game().engine()->GameMoves(), "f2f3 e7e5 g2g4");
  EXPECT_FALSE(t.game().GameOver());
}

}  // namespace
