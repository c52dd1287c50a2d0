// Outside input that is damaged, random or oversized: a settings file cut at
// every byte, random bytes where a FEN or a book is expected, a 10 MB book
// line, 1 MB protocol lines, a position command with 1,000 moves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "Board.h"
#include "Book.h"
#include "FenValidation.h"
#include "RandomBytes.h"
#include "UciSession.h"
#include "host/Log.h"
#include "host/SettingsFile.h"
#include "host/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

// The folder name joins the test's name and the process id, so tests running at the same time in
// separate processes do not delete each other's files.
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pocket-reliability-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same name and id may have left behind when it ended
    // before TearDown.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Write(const std::string& name, const std::string& bytes) {
    const fs::path file = folder_ / name;
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before a
    // caller opens the returned path. Binary mode keeps line ends and NUL bytes as given.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return file;
  }

  fs::path folder_;
};

// Compares the positions alone, in order; the moves stored with them are not looked at. The size
// test comes first because the loop indexes both lists with the same counter.
bool IsBuiltInBook(const std::vector<OpeningMove>& book) {
  const auto builtIn = Book::PopulateOpeningBook();
  if (book.size() != builtIn.size()) return false;
  for (std::size_t i = 0; i < book.size(); ++i)
    if (book[i].StartingFEN != builtIn[i].StartingFEN) return false;
  return true;
}

std::size_t CorruptCopies(const fs::path& folder) {
  std::size_t count = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) ++count;
  return count;
}

using SettingsTruncation = TempFolder;

// Every prefix of a valid file but the whole one is damaged: the store starts
// empty and keeps the damaged bytes beside it, never a part of the values.
TEST_F(SettingsTruncation, EveryCutIsRecognisedAndKeptAside) {
  const host::SettingValues values{{"FEN", std::string("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1")},
                                   {"Gold", 250},
                                   {"Volume", 0.5f}};
  const std::string whole = host::settings_file::encode(values);
  host::Log log;
  log.setEchoToStderr(false);
  // Cut 0 writes an empty file, which counts as damaged too; the last pass, with cut equal to the
  // size, writes the whole text and is the one that must load.
  for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
    // Without a fresh folder the copies set aside by earlier cuts would add up, and the count of
    // exactly one would fail from the second cut on.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const fs::path file = Write("settings.txt", whole.substr(0, cut));
    host::SettingsStore store(file, log);
    if (cut == whole.size()) {
      EXPECT_EQ(store.values(), values);
      EXPECT_EQ(CorruptCopies(folder_), 0u);
    } else {
      EXPECT_TRUE(store.values().empty()) << "cut at " << cut;
      EXPECT_EQ(CorruptCopies(folder_), 1u) << "cut at " << cut;
    }
  }
}

TEST(RandomFen, IsRejectedOrSetsUpABoard) {
  std::mt19937 random(1);
  int accepted = 0;
  for (int i = 0; i < 2000; ++i) {
    // Lengths run from 1 to 120 and start again, so each is tried 16 or 17 times in the 2,000
    // rounds.
    const std::string fen = RandomBytes(random, 1 + i % 120);
    if (FenProblem(fen)) continue;
    ++accepted;
    // A text that passes the check must also survive the round trip: the board built from it has
    // to write a FEN that passes in turn.
    EXPECT_FALSE(FenProblem(Board::Fen(false, Board(fen)))) << fen;
  }
  EXPECT_EQ(accepted, 0) << "random bytes are no FEN";
}

using BadBook = TempFolder;

TEST_F(BadBook, RandomBytesAndAHugeLineGiveTheBuiltInBook) {
  std::mt19937 random(2);
  // The line end closes a position line, so the huge text after it forms a second line of its own.
  const std::string start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -\n";
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"random", RandomBytes(random, 64 * 1024)},
      {"huge-line", start + std::string(10 * 1024 * 1024, 'e')},
      {"huge-move-line", start +
                             [] {
                               // Five characters a turn reach 10,485,760 exactly, which makes
                               // 2,097,152 moves on one line.
                               std::string line;
                               while (line.size() < 10 * 1024 * 1024) line += "e2e4 ";
                               return line;
                             }()},
  };
  for (const auto& c : cases) EXPECT_TRUE(IsBuiltInBook(Book::LoadOpeningBook(Write(c.name, c.bytes)))) << c.name;
}

// The session writes into `out`, so `out` is declared first: it is then built before the session
// and destroyed after it.
struct Client {
  std::ostringstream out;
  UciSession session{out};

  std::string Send(const std::string& line) {
    // Drops the output of earlier lines, so the returned text is the reply to this line alone.
    out.str("");
    session.HandleLine(line);
    // A search started by the line may still be writing; reading `out` before it ends could miss
    // part of the reply.
    session.WaitForSearch();
    return out.str();
  }
};

TEST(LongUciLines, AreHandledAndTheSessionStillAnswers) {
  const std::string mega(1024 * 1024, 'x');
  std::string moves = "position startpos moves";
  while (moves.size() < 1024 * 1024) moves += " e2e4";
  const std::string lines[] = {
      mega,
      "position fen " + mega,
      "go " + mega,
      "go depth " + mega,
      "go perft " + mega,
      "setoption name " + mega + " value " + mega,
      moves,
  };
  // One session takes all the lines in turn, so whatever state a bad line leaves behind is carried
  // into the next.
  Client client;
  for (const std::string& line : lines) {
    client.Send(line);
    // The exact match also fails if output from the long line turns up late. The message shows 40
    // characters, not the whole megabyte.
    EXPECT_EQ(client.Send("isready"), "readyok\n") << line.substr(0, 40);
  }
}

// Knights out and back 250 times: the start position again, 1,000 half-moves on.
TEST(LongPositionCommand, PlaysAThousandMoves) {
  std::string line = "position startpos moves";
  for (int i = 0; i < 250; ++i) line += " g1f3 g8f6 f3g1 f6g8";
  Client client;
  client.Send(line);
  const std::string board = client.Send("d");
  // The text looked for stops before any move counters, so it checks placement, side to move,
  // castling rights and en passant field only.
  EXPECT_NE(board.find("Fen: rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -"), std::string::npos) << board;
}

}  // namespace
