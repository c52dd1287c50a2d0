/*
 * Saves games as PGN files and loads them again, going through real files in a temporary folder. A
 * game is played into one engine by replaying coordinate moves, written with its tags, and read
 * back by the engine or by the PGN reader. Loading is all or nothing: a refused file yields a
 * message and the game in the engine stays as it was. Saving likewise replaces the old file
 * completely or reports why it could not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Engine.h"
#include "FileIO.h"

namespace {

// The folder is created on demand and outlives the test. Equal names give the same path, so a test
// that needs a file to be absent must use a name that is never written.
std::filesystem::path TempFile(const std::string& name) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "pocket-game-files";
  std::filesystem::create_directories(folder);
  return folder / name;
}

void Write(const std::filesystem::path& file, const std::string& text) {
  // Binary mode keeps the bytes exactly as given, with no newline translation. The temporary
  // stream closes at the end of the statement, so the file is complete before anyone reads it.
  std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened reads as empty text, the same as an empty file.
std::string Read(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

std::vector<std::string> Sans(const Engine& engine) {
  std::vector<std::string> sans;
  for (const MoveContent& move : engine.GetMoveHistory()) sans.push_back(move.PgnMove);
  return sans;
}

TEST(GameFile, AGameSavedAndLoadedAgainIsTheSameGame) {
  // Together the games cover castling on both sides, en passant by both colours, promotion to each
  // of the four pieces, and a start with Black to move and counters already running. The game
  // without moves checks that a file with tags alone can be loaded.
  const struct {
    const char* name;
    const char* start;
    const char* moves;
  } games[] = {
      {"castles-and-en-passant", Engine::StartFen,
       "e2e4 a7a5 e4e5 d7d5 e5d6 d8d6 g1f3 b8c6 f1c4 c8e6 e1g1 e8c8 d2d3 a5a4 b2b4 a4b3"},
      {"promotions-to-mate", "r3n3/1PPP1P2/8/7k/8/8/8/4K3 w - - 0 1",
       "b7a8n h5g5 c7c8b g5f4 d7e8r f4f3 f7f8q f3g2 f8f1 g2g3 e8e3 g3h4 e3h3 h4g5 f1f5"},
      {"black-first-mid-game", "4k3/8/8/8/8/8/4P3/4K2R b K - 3 30", "e8d7 e1g1 d7c6 e2e4"},
      {"no-moves", Engine::StartFen, ""},
  };
  // The quotes inside the event name have to be escaped in the file and restored on reading.
  const std::vector<PgnTag> tags = {{"Event", "Pocket \"club\" night"},
                                    {"White", "Anna"},
                                    {"Black", "Level 4"},
                                    {"Date", "2027.01.02"},
                                    {"TimeControl", "300+2"}};
  for (const auto& g : games) {
    Engine played;
    ASSERT_TRUE(played.ReplayGame(g.start, g.moves)) << g.name;
    const auto file = TempFile(std::string(g.name) + ".pgn");
    std::string problem;
    ASSERT_TRUE(played.SaveGame(file.string(), tags, &problem)) << g.name << ": " << problem;

    // Loading into a fresh engine ensures that nothing left over from the played game can make the
    // comparison succeed.
    Engine loaded;
    std::vector<PgnTag> read;
    ASSERT_TRUE(loaded.LoadGame(file.string(), &problem, &read)) << g.name << ": " << problem << "\n" << Read(file);
    EXPECT_EQ(loaded.GameStartFEN(), played.GameStartFEN()) << g.name;
    EXPECT_EQ(loaded.GameMoves(), played.GameMoves()) << g.name;
    EXPECT_EQ(loaded.FEN(), played.FEN()) << g.name;
    EXPECT_EQ(Sans(loaded), Sans(played)) << g.name;
    // The file may hold more tags than were passed in, such as the result, so each given tag is
    // looked up and the lists are not compared as a whole.
    for (const PgnTag& tag : tags)
      EXPECT_NE(std::find(read.begin(), read.end(), tag), read.end()) << g.name << ": " << tag.Name;
  }
}

TEST(GameFile, TheResultComesFromTheBoardUnlessATagGivesIt) {
  Engine mated;
  // This is the shortest mate, given by Black, so the result 0-1 has to be derived from the final
  // position.
  ASSERT_TRUE(mated.ReplayGame(Engine::StartFen, "f2f3 e7e5 g2g4 d8h4"));
  const auto file = TempFile("result.pgn");
  ASSERT_TRUE(mated.SaveGame(file.string()));
  EXPECT_TRUE(Read(file).find("[Result \"0-1\"]") != std::string::npos);
  EXPECT_EQ(ReadFirstPgnGame(Read(file)).Game->Result, "0-1");

  Engine resigned;
  ASSERT_TRUE(resigned.ReplayGame(Engine::StartFen, "e2e4"));
  // After one move the board shows no result, so 1-0 can only come from the tag. It is written
  // over the file of the first game.
  ASSERT_TRUE(resigned.SaveGame(file.string(), {{"Result", "1-0"}}));
  EXPECT_EQ(ReadFirstPgnGame(Read(file)).Game->Result, "1-0");
}

TEST(GameFile, ABadFileLoadsNothingAndTheGameStaysAsItWas) {
  // The fixed seed gives the same bytes on every run and platform, so a failure can be repeated.
  std::mt19937 random(26);
  std::string bytes(4096, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  const struct {
    const char* name;
    // A string with a length is needed here because the random bytes can include zeros, which
    // would end a C string early.
    std::string text;
    const char* problem;
  } cases[] = {
      {"illegal", "[White \"A\"]\n[Black \"B\"]\n\n1. d4 d5 2. Bg5 Bg4 3. Bxe8 *", "game 1 (A - B), move 3. Bxe8"},
      {"piece-letter", "1. d4 d5 2. Jf3 *", "game 1, move 2. Jf3: unknown piece letter 'J'"},
      {"tag", "[Event \"x]\n\n1. d4 *", "game 1: broken tag on line 1"},
      {"random", bytes, "game 1"},
      {"empty", "", "the text holds no game"},
  };
  for (const auto& c : cases) {
    Engine engine;
    // The engine starts with a game of three plies, so a load that cleared or partly replaced it
    // before failing would show.
    ASSERT_TRUE(engine.ReplayGame(Engine::StartFen, "e2e4 e7e5 g1f3"));
    const std::string before = engine.FEN();
    const auto file = TempFile(std::string(c.name) + ".pgn");
    Write(file, c.text);
    std::string problem;
    EXPECT_FALSE(engine.LoadGame(file.string(), &problem)) << c.name;
    // Only the beginning is compared, because for the random bytes the rest of the message depends
    // on where reading breaks off.
    EXPECT_EQ(problem.substr(0, std::string(c.problem).size()), c.problem) << c.name << ": " << problem;
    EXPECT_EQ(engine.GameMoves(), "e2e4 e7e5 g1f3") << c.name;
    EXPECT_EQ(engine.FEN(), before) << c.name;
  }
}

TEST(GameFile, AMissingOrHugeFileIsRefusedBeforeItIsRead) {
  Engine engine;
  std::string problem;
  EXPECT_FALSE(engine.LoadGame(TempFile("never-written.pgn").string(), &problem));
  EXPECT_NE(problem.find("no file"), std::string::npos) << problem;

  const auto huge = TempFile("huge.pgn");
  // The file begins with legal moves, so its content gives no early reason to refuse it.
  Write(huge, "1. e4 e5 ");
  // Growing the file to one byte over the limit tests the boundary without writing that much text.
  // The added part reads as zeros.
  std::filesystem::resize_file(huge, FileIO::MaxGameFileBytes + 1);
  EXPECT_FALSE(engine.LoadGame(huge.string(), &problem));
  EXPECT_NE(problem.find("too large"), std::string::npos) << problem;
  EXPECT_EQ(engine.GameMoves(), "");
  std::filesystem::remove(huge);
}

TEST(GameFile, SavingReplacesTheFileWholeOrFailsSaying) {
  Engine engine;
  ASSERT_TRUE(engine.ReplayGame(Engine::StartFen, "d2d4"));
  const auto file = TempFile("replaced.pgn");
  // The old file is much longer than the new game, so writing over its start without cutting it
  // would leave a tail of x. The game has no capture, whose notation would also contain an x.
  Write(file, std::string(10000, 'x'));
  ASSERT_TRUE(engine.SaveGame(file.string()));
  const std::string text = Read(file);
  EXPECT_EQ(text.find('x'), std::string::npos) << "nothing of the old file is left";
  EXPECT_NE(text.find("1. d4"), std::string::npos);
  // No temporary file may remain beside the game after a successful save.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

  std::string problem;
  // The parent folder does not exist, and saving is expected to fail with a message and not to
  // create it.
  EXPECT_FALSE(engine.SaveGame((TempFile("no-such-folder") / "game.pgn").string(), {}, &problem));
  EXPECT_FALSE(problem.empty());
  EXPECT_FALSE(engine.SaveGame("", {}, &problem));
}

}  // namespace
