#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "OpeningMove.h"

// The opening book: positions with the moves the computer plays in them
// without searching. Built in, or read from an optional text file of line
// pairs (a short FEN, then its move tokens such as "e2e4{3820} d2d4").
class Book {
 public:
  Book() = default;  // holds no state

  // Lines longer than this mark a file that is not a book: it is not read.
  static constexpr std::size_t MaxLineLength = 4096;

  // "OpeningBook\book.dat" in the working directory, written with the
  // system's own separator: on systems that separate with "/" a backslash
  // would be part of the file name.
  static std::filesystem::path BookFilePath();

  // The book from the book file when it exists and is sound, else the
  // built-in book.
  static std::vector<OpeningMove> LoadOpeningBook();
  // The same for a file at bookFile. The file is outside input: any read
  // error, overlong line, malformed move token, or move that is not legal in
  // its entry's position gives the built-in book instead, because book moves
  // are played without further checks.
  static std::vector<OpeningMove> LoadOpeningBook(const std::filesystem::path& bookFile);
  // How many books LoadOpeningBook has made in this process, on any thread:
  // each is some 1,500 positions and their moves parsed, and an engine without
  // a book makes none.
  static std::uint64_t LoadCount();

  // A new list holding the built-in book.
  static std::vector<OpeningMove> PopulateOpeningBook();

  // The number of book moves that are not valid in their position (0 for a
  // sound book). A development check: nothing calls it during play.
  static std::int32_t ValidateOpeningBook(const std::vector<OpeningMove>& openingBook);

  // Whether dstPos is among the valid moves of the piece on srcPos in the
  // position of fen. False for a square outside the board or a FEN text the
  // engine cannot set up.
  static bool IsValidMove(std::uint8_t srcPos, std::uint8_t dstPos, const std::string& fen);

  // Appends one move per token of a move line split at every single space;
  // throws std::invalid_argument on a token the move reader rejects.
  static void ParseMoveLine(std::string_view line, std::vector<MoveContent>& moves);
};
