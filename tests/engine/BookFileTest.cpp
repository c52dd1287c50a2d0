/*
 * Checks how an opening book is read from a text file and when the loader falls back to the
 * built-in one. The fixture gives each test a temporary folder, Write puts a book there, and the
 * tests pass its path to Book::LoadOpeningBook and inspect the entries that come back. One unsound
 * entry costs the whole file, which IsBuiltIn recognises, whereas an empty file counts as a valid
 * book without entries.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "Book.h"
#include "Engine.h"
#include "FileIO.h"
#include "LegalMoves.h"
#include "TestBoards.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kStartKey = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";
// The key names e3 as the en-passant square after any double step, even though no black pawn
// stands ready to take there.
constexpr const char* kAfterE4Key = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3";

std::string Coordinate(const MoveContent& move) {
  return ToCoordinate({move.MovingPiecePrimary.SrcPosition, move.MovingPiecePrimary.DstPosition, ChessPieceType::None});
}

// The size is compared first, so an empty or short book gives false before front() is read. A
// change to the number of built-in entries has to be repeated here.
bool IsBuiltIn(const std::vector<OpeningMove>& book) {
  return book.size() == 1537 && book.front().StartingFEN == kStartKey && Coordinate(book.front().Moves[0]) == "e2e4";
}

// A folder of its own for each test, removed afterwards.
class BookFile : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Test name and clock count together keep the folders of different tests, and of repeated
    // runs, apart.
    folder_ = fs::temp_directory_path() / ("pocket-book-" + std::string(test->name()) + "-" +
                                           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Write(const std::string& text) const {
    const fs::path file = folder_ / "book.dat";
    // Binary mode keeps "\n" and "\r\n" exactly as the test wrote them. The temporary stream
    // closes at the end of this statement, so the text is on disk before the path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  fs::path folder_;
};

TEST_F(BookFile, MissingFileGivesTheBuiltInBook) {
  EXPECT_TRUE(IsBuiltIn(Book::LoadOpeningBook(folder_ / "none.dat")));
}

// Something does exist at this path, so a loader that only asked whether the path exists would go
// on to read a folder.
TEST_F(BookFile, FolderInPlaceOfTheFileGivesTheBuiltInBook) {
  fs::create_directories(folder_ / "book.dat");
  EXPECT_TRUE(IsBuiltIn(Book::LoadOpeningBook(folder_ / "book.dat")));
}

TEST_F(BookFile, ReadsLinePairsAndDropsAPositionWithoutAMoveLine) {
  const fs::path file = Write(std::string(kStartKey) + "\nd2d4{7} e2e4\n" + kAfterE4Key + "\ne7e5\n" +
                              "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq -\n");
  const std::vector<OpeningMove> book = Book::LoadOpeningBook(file);
  ASSERT_EQ(book.size(), 2u);
  EXPECT_EQ(book[0].StartingFEN, kStartKey);
  ASSERT_EQ(book[0].Moves.size(), 2u);
  EXPECT_EQ(Coordinate(book[0].Moves[0]), "d2d4");
  EXPECT_EQ(Coordinate(book[0].Moves[1]), "e2e4");
  EXPECT_EQ(book[1].StartingFEN, kAfterE4Key);
  EXPECT_EQ(Coordinate(book[1].Moves[0]), "e7e5");
}

TEST_F(BookFile, AcceptsSixFieldFensCrLfLineEndsAndAMissingFinalLineEnd) {
  const fs::path file = Write(std::string(kStartKey) + " 0 1\r\nc2c4{3}\r\n" + kAfterE4Key + "\r\nc7c6");
  const std::vector<OpeningMove> book = Book::LoadOpeningBook(file);
  ASSERT_EQ(book.size(), 2u);
  // The first entry is checked through the lookup, which leaves open whether StartingFEN keeps the
  // two counters.
  MoveContent bestMove;
  ASSERT_TRUE(Engine::FindPlayBookMove(bestMove, GeneratedBoard(kStartFen), book));
  EXPECT_EQ(Coordinate(bestMove), "c2c4");
  EXPECT_EQ(book[1].StartingFEN, kAfterE4Key);
  EXPECT_EQ(Coordinate(book[1].Moves[0]), "c7c6");
}

TEST_F(BookFile, EmptyFileIsAnEmptyBook) { EXPECT_TRUE(Book::LoadOpeningBook(Write("")).empty()); }

TEST_F(BookFile, UnsoundFileGivesTheBuiltInBook) {
  const std::string start = std::string(kStartKey) + "\n";
  struct Case {
    const char* why;
    std::string text;
  };
  // The first case's move line is MaxLineLength plus five characters long, just over the limit.
  // The last case shows that a sound first entry is not kept when a later one fails.
  const Case cases[] = {
      {"a line of several kilobytes", start + "e2e4 " + std::string(Book::MaxLineLength, 'x') + "\n"},
      {"a token the move reader rejects", start + "e2e4 e2ex\n"},
      {"a move from an empty square", start + "e2e4 e3e4\n"},
      {"a move off the board", start + "e2e9\n"},
      {"a move of the side not to move", start + "e7e5\n"},
      {"a target the piece cannot reach", start + "e2e5\n"},
      {"a move that leaves the king attacked", "4r1k1/8/8/8/8/8/4R3/4K3 w - -\ne2d2\n"},
      {"a position the engine cannot set up", "8/8/8/8/8/8/4P3/8 w - -\ne2e4\n"},
      {"an empty move line", start + "\n"},
      {"an unsound entry after a sound one", start + "e2e4\n" + kAfterE4Key + "\ne7e4\n"},
  };
  for (const Case& c : cases) EXPECT_TRUE(IsBuiltIn(Book::LoadOpeningBook(Write(c.text)))) << c.why;
}

TEST_F(BookFile, DefaultFileIsOpeningBookFolderInTheWorkingDirectory) {
  EXPECT_EQ(Book::BookFilePath(), fs::path("OpeningBook") / "book.dat");
  if (fs::path::preferred_separator == '/') {
    EXPECT_EQ(Book::BookFilePath().string(), "OpeningBook/book.dat");
  }

  const fs::path before = fs::current_path();
  fs::current_path(folder_);
  const std::vector<OpeningMove> builtIn = Book::LoadOpeningBook();
  fs::create_directories("OpeningBook");
  std::ofstream("OpeningBook/book.dat", std::ios::binary) << kStartKey << "\ng1f3\n";
  const std::vector<OpeningMove> fromFile = Book::LoadOpeningBook();
  // The working directory is restored before the checks: a failing ASSERT returns at once and
  // would otherwise leave the process inside the folder that TearDown removes.
  fs::current_path(before);

  EXPECT_TRUE(IsBuiltIn(builtIn));
  ASSERT_EQ(fromFile.size(), 1u);
  EXPECT_EQ(Coordinate(fromFile[0].Moves[0]), "g1f3");
}

TEST(FileIOLoadOpeningBook, ReturnsTrueAndChangesNothing) {
  std::vector<OpeningMove> book(1);
  book[0].StartingFEN = kStartKey;
  EXPECT_TRUE(FileIO::LoadOpeningBook(book));
  ASSERT_EQ(book.size(), 1u);
  EXPECT_EQ(book[0].StartingFEN, kStartKey);
  EXPECT_TRUE(book[0].Moves.empty());
}

}  // namespace
