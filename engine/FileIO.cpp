/*
 * Writes and reads game files and keeps the record of moves from which repetitions are counted.
 * File errors come back as a result with a reason in the problem text, and reading a game hands
 * the loaded text to ReadFirstPgnGame. SaveCurrentGameMove works on memory alone and must run once
 * per move, as each entry counts as one more occurrence.
 */
#include "FileIO.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "Board.h"
#include "OpeningMove.h"

bool FileIO::SaveGame(const std::string& filePath, const std::string& pgnText, std::string& problem) {
  if (filePath.empty()) {
    problem = "no file name";
    return false;
  }
  const std::filesystem::path file(filePath);
  // The suffix goes after the full name (game.pgn.tmp), so the file lies in the same directory and
  // the rename can replace the target in one step. Until then an existing game stays untouched.
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  std::error_code error;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      problem = "cannot write " + temporary.string();
      return false;
    }
    out.write(pgnText.data(), static_cast<std::streamsize>(pgnText.size()));
    // Closing flushes the buffer, so a write that fails late shows in the test below, before the
    // rename.
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, error);
      problem = "cannot write " + temporary.string() + " (is the disk full?)";
      return false;
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    problem = "cannot replace " + filePath;
    return false;
  }
  return true;
}

bool FileIO::ReadGameFile(const std::string& filePath, std::string& text, std::string& problem) {
  std::error_code error;
  const std::filesystem::path file(filePath);
  if (filePath.empty() || !std::filesystem::is_regular_file(file, error)) {
    problem = filePath.empty() ? "no file name" : "no file " + filePath;
    return false;
  }
  const auto size = std::filesystem::file_size(file, error);
  if (error) {
    problem = "cannot read " + filePath;
    return false;
  }
  // Tested before the buffer is allocated, so an oversized file costs no memory.
  if (size > MaxGameFileBytes) {
    problem = filePath + " is too large for a game file (" + std::to_string(size >> 20) + " MB; at most " +
              std::to_string(MaxGameFileBytes >> 20) + " MB)";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(size))) {
    problem = "cannot read " + filePath;
    return false;
  }
  // The caller's text changes only once the whole file has been read.
  text = std::move(bytes);
  return true;
}

PgnGameReading FileIO::LoadGame(const std::string& filePath) {
  std::string text, problem;
  if (!ReadGameFile(filePath, text, problem)) return {1, std::nullopt, problem};
  return ReadFirstPgnGame(text);
}

void FileIO::SaveCurrentGameMove(Board& currentBoard, Board& previousBoard, std::vector<OpeningMove>& gameBook,
                                 const MoveContent& bestMove) {
  try {
    OpeningMove& entry = gameBook.emplace_back();
    entry.StartingFEN = Board::Fen(true, previousBoard);
    entry.EndingFEN = Board::Fen(true, currentBoard);
    entry.Moves.push_back(bestMove);

    // How many entries end in each position; the counts only grow as the
    // record does, so the boards keep the maximum reached in the game.
    std::unordered_map<std::string_view, int> endings;
    // The new entry is already in the record, so the current position counts itself. The keys are
    // views into the entries' strings: the record must not grow or change while this map is in
    // use.
    for (const OpeningMove& move : gameBook) ++endings[move.EndingFEN];
    for (const auto& ending : endings) {
      // RepeatedMove is one byte, so the count stops at 255 instead of wrapping to 0.
      const auto repeated = static_cast<std::uint8_t>(std::min(ending.second, 255));
      if (previousBoard.RepeatedMove < repeated) {
        previousBoard.RepeatedMove = repeated;
        currentBoard.RepeatedMove = repeated;
      }
    }
  } catch (const std::exception&) {
    return;  // the record could not grow: no draw test
  }
  // The third entry ending in the same position makes the count 3 and the game a draw.
  if (currentBoard.RepeatedMove > 2) currentBoard.StaleMate = true;
}

bool FileIO::LoadOpeningBook(std::vector<OpeningMove>& /*openingBook*/) { return true; }
