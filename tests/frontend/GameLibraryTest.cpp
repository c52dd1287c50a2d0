/*
 * Checks the list of finished games that is kept inside the settings store: its order, its bound,
 * PGN export and import, and how it treats bad input. Each test works in a folder of its own,
 * created before it and removed after it, where the settings file and any PGN files lie. Games are
 * made by replaying a move text through the engine, so their records are ones the engine accepted.
 * A restart is played by saving one store, letting it go and opening another on the same file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameLibrary.h"
#include "host/Log.h"
#include "host/SettingsStore.h"

namespace {

class GameLibraryTest : public ::testing::Test {
 protected:
  // The test's name is part of the folder, so two tests running at once do not touch each other's
  // files. The path of the settings file is built from this member, which therefore has to be
  // declared first.
  std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) /
      ("library-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::filesystem::path file = folder / "settings.txt";
  host::Log log;

  void SetUp() override {
    // Clears what an aborted earlier run may have left, so no test starts with old settings.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  static KeptGame Played(const std::string& moves, const std::string& result, const std::string& opponent) {
    // Only the start position and the moves are filled in for the replay; the finished game then
    // takes its tags from the list below and its details from the engine.
    auto engine = GameLibrary::Replayed(KeptGame{0, "", "", "", "*", "", "", "", Engine::StartFen, moves, 0});
    EXPECT_TRUE(engine) << moves;
    return KeptGame::FromEngine(*engine,
                                {{"White", "Player"},
                                 {"Black", opponent},
                                 {"Result", result},
                                 {"Date", "2027.01.02"},
                                 {"TimeControl", "300+2"},
                                 {"Termination", "normal"}},
                                opponent);
  }

  std::string Write(const std::string& name, const std::string& text) {
    const auto path = folder / name;
    // Binary mode keeps line ends and odd bytes as given. The stream is a temporary, so it is
    // closed at the end of this statement and the file is complete before its path is handed out.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
};

TEST_F(GameLibraryTest, KeepsFinishedGamesNewestFirstAcrossARestart) {
  {
    host::SettingsStore store(file, log);
    GameLibrary library(store);
    library.Keep(Played("f2f3 e7e5 g2g4 d8h4", "0-1", "Pip (540)"));
    library.Keep(Played("e2e4 e7e5 d1h5 b8c6 f1c4 g8f6 h5f7", "1-0", "Bea (570)"));
    // The store must be saved before the block ends, since the second store sees only what is in
    // the file.
    ASSERT_TRUE(store.save());
  }
  host::SettingsStore store(file, log);
  const auto games = GameLibrary(store).Games();
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].Opponent, "Bea (570)");
  EXPECT_EQ(games[0].Result, "1-0");
  // Plies counts half-moves: four by White and three by Black, the last being the mate on f7.
  EXPECT_EQ(games[0].Plies, 7);
  EXPECT_EQ(games[0].Clock, "300+2");
  EXPECT_EQ(games[0].Date, "2027.01.02");
  EXPECT_EQ(games[1].Opponent, "Pip (540)");
  EXPECT_EQ(games[1].Moves, "f2f3 e7e5 g2g4 d8h4");
  EXPECT_EQ(games[1].StartFen, Engine::StartFen);
  EXPECT_TRUE(GameLibrary(store).Holds(Engine::StartFen, "f2f3 e7e5 g2g4 d8h4"));
  // The first three of four moves are not the kept game: Holds compares the whole record, not its
  // beginning.
  EXPECT_FALSE(GameLibrary(store).Holds(Engine::StartFen, "f2f3 e7e5 g2g4"));
}

TEST_F(GameLibraryTest, DropsTheOldestPastTheBound) {
  host::SettingsStore store(file, log);
  GameLibrary library(store);
  const KeptGame game = Played("d2d4", "*", "Tom (650)");
  // Games 0 to Bound + 2 are kept, three too many, so 0, 1 and 2 fall out and "game 3" is the
  // oldest left. They share the same moves, which shows that equal records are not merged.
  for (std::size_t i = 0; i < GameLibrary::Bound + 3; ++i) {
    KeptGame numbered = game;
    numbered.Opponent = "game " + std::to_string(i);
    library.Keep(numbered);
  }
  const auto games = library.Games();
  ASSERT_EQ(games.size(), GameLibrary::Bound);
  EXPECT_EQ(games.front().Opponent, "game " + std::to_string(GameLibrary::Bound + 2));
  EXPECT_EQ(games.back().Opponent, "game 3") << "the three oldest are gone";
}

TEST_F(GameLibraryTest, AnExportedGameImportedAgainIsTheSameGame) {
  host::SettingsStore store(file, log);
  GameLibrary library(store);
  // Castling both ways, en passant and a promotion, and a game from a position.
  KeptGame played = Played("e2e4 a7a5 e4e5 d7d5 e5d6 d8d6 g1f3 b8c6 f1c4 c8e6 e1g1 e8c8", "*", "Ada (680)");
  KeptGame fromPosition = played;
  // White has pawns ready on b7, c7, d7 and f7, and the moves promote to a knight, a bishop, a
  // rook and a queen in turn, two of them by a capture. The last letter of a move names the new
  // piece.
  fromPosition.StartFen = "r3n3/1PPP1P2/8/7k/8/8/8/4K3 w - - 0 1";
  fromPosition.Moves = "b7a8n h5g5 c7c8b g5f4 d7e8r f4f3 f7f8q";
  fromPosition.Result = "1-0";
  for (const KeptGame& game : {played, fromPosition}) {
    const std::uint64_t kept = library.Keep(game);
    const std::string path = (folder / "one.pgn").string();
    std::string problem;
    ASSERT_TRUE(GameLibrary::ExportGame(*library.Game(kept), path, problem)) << problem;
    const auto imported = library.ImportFile(path, problem);
    ASSERT_TRUE(imported) << problem;
    const KeptGame again = *library.Game(*imported);
    EXPECT_EQ(again.StartFen, game.StartFen);
    EXPECT_EQ(again.Moves, game.Moves);
    EXPECT_EQ(again.Result, game.Result);
    EXPECT_EQ(again.White, "Player");
    EXPECT_EQ(again.Black, "Ada (680)");
    EXPECT_EQ(again.Clock, "300+2");
    EXPECT_EQ(again.Date, "2027.01.02");
    // The comparison by text also catches tags that the single checks above do not look at.
    EXPECT_EQ(GameLibrary::PgnText(again), GameLibrary::PgnText(game)) << "the same text, tag for tag";

    // The same through pasted text.
    const auto pasted = library.ImportText(GameLibrary::PgnText(game), problem);
    ASSERT_TRUE(pasted) << problem;
    EXPECT_EQ(library.Game(*pasted)->Moves, game.Moves);
  }

  // All games in one file read back one by one, newest first.
  const std::string all = (folder / "all.pgn").string();
  std::string problem;
  ASSERT_TRUE(library.ExportAll(all, problem)) << problem;
  std::ifstream in(all, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  PgnReader reader(text);
  for (const KeptGame& game : library.Games()) {
    auto reading = reader.Next();
    ASSERT_TRUE(reading && reading->Game) << (reading ? reading->Problem : "missing");
    EXPECT_EQ(reading->Game->StartFen, game.StartFen);
    EXPECT_EQ(reading->Game->Moves.size(), static_cast<std::size_t>(game.Plies));
  }
  // The reader must be at its end after the last game, so the file holds no extra one.
  EXPECT_FALSE(reader.Next());
}

TEST_F(GameLibraryTest, ABadFileOrTextLoadsNothingAndLeavesTheLibraryAsItWas) {
  host::SettingsStore store(file, log);
  GameLibrary library(store);
  library.Keep(Played("e2e4 e7e5", "*", "Max (710)"));
  // The revision and the values are both noted, so a write that ended with the same contents could
  // still be noticed.
  const std::uint64_t revision = store.revision();
  const auto before = store.values();
  const struct {
    const char* name;
    // A std::string and not a plain pointer, because the last case contains zero bytes. It passes
    // its length of 16, or the text would end at the first of them.
    std::string text;
    const char* problem;
  } cases[] = {
      {"illegal", "[White \"A\"]\n[Black \"B\"]\n\n1. e4 e5 2. Ke3 *", "game 1 (A - B), move 2. Ke3: not a legal move"},
      {"letter", "1. e4 e5 2. Xf3 *", "game 1, move 2. Xf3: unknown piece letter 'X'"},
      {"tag", "[White \"A]\n1. e4 *", "game 1: broken tag on line 1"},
      {"bytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "game 1"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(library.ImportFile(Write(std::string(c.name) + ".pgn", c.text), problem)) << c.name;
    // rfind with position 0 matches only at the start, so the message must begin with the expected
    // words and may go on after them.
    EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.name << ": " << problem;
    // Emptied so that the text import has to give its own reason and cannot pass on the one left
    // by the file import.
    problem.clear();
    EXPECT_FALSE(library.ImportText(c.text, problem)) << c.name;
    EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.name << ": " << problem;
  }
  std::string problem;
  EXPECT_FALSE(library.ImportFile((folder / "missing.pgn").string(), problem));
  EXPECT_EQ(store.revision(), revision) << "nothing was written";
  EXPECT_EQ(store.values(), before);
}

TEST_F(GameLibraryTest, ADamagedEntryIsLeftOutOfTheList) {
  host::SettingsStore store(file, log);
  GameLibrary library(store);
  library.Keep(Played("e2e4", "*", "Ivy (770)"));
  // Both entries are written past the library: one has the right heading but no usable position,
  // the other has nothing of the format. Neither may hide the good game or stop the list from
  // being read.
  store.setString("Library.7", "kept 1\nstart\tnot a fen\nmoves\te2e4\n");
  store.setString("Library.8", "something else");
  const auto games = library.Games();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].Opponent, "Ivy (770)");
}

}  // namespace
