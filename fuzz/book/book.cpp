// The book-file loader on a file of any bytes: it either reads the file or
// falls back to the built-in book, and every book it returns is sound.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Book.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One file per process, so that parallel fuzzing jobs do not share it;
  // removed when the run ends.
  struct TemporaryFile {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pocket-fuzz-book-" + std::to_string(getpid()) + ".dat");
    ~TemporaryFile() {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
  };
  static const TemporaryFile temporary;
  const std::filesystem::path& file = temporary.path;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const auto book = Book::LoadOpeningBook(file);
  // The built-in book is sound (a unit test checks it) and slow to validate, so
  // only a book read from the file is checked here.
  static const auto builtIn = Book::PopulateOpeningBook();
  bool isBuiltIn = book.size() == builtIn.size();
  for (std::size_t i = 0; isBuiltIn && i < book.size(); ++i) isBuiltIn = book[i].StartingFEN == builtIn[i].StartingFEN;
  if (!isBuiltIn && Book::ValidateOpeningBook(book) != 0) std::abort();
  return 0;
}
