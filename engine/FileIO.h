#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ChessPieceType.h"
#include "PgnReader.h"

class Board;
class MoveContent;
struct OpeningMove;

// Games in PGN files, and the game record.
class FileIO {
 public:
  // Writes a game's text to filePath atomically: a temporary file beside it,
  // renamed over it once whole, so the old file stays whole when anything
  // fails. False and the reason when the file cannot be written.
  static bool SaveGame(const std::string& filePath, const std::string& pgnText, std::string& problem);
  // The first game of a PGN file, or why there is none to play: no such file,
  // unreadable, larger than MaxGameFileBytes, or its first game cannot be read.
  static PgnGameReading LoadGame(const std::string& filePath);
  // A whole PGN file (for reading many games), or nothing and the reason.
  static bool ReadGameFile(const std::string& filePath, std::string& text, std::string& problem);

  static constexpr std::size_t MaxGameFileBytes = std::size_t{16} << 20;

  // Records a move in the game record: the position before it (previousBoard,
  // a full copy taken before the move), the position after it (currentBoard)
  // and the move. Then raises RepeatedMove on both boards to the largest number
  // of record entries that end in one position, a running maximum over the
  // game, and sets currentBoard.StaleMate when it exceeds 2 (threefold
  // repetition). Fails silently, without the draw test.
  static void SaveCurrentGameMove(Board& currentBoard, Board& previousBoard, std::vector<OpeningMove>& gameBook,
                                  const MoveContent& bestMove);
  // The opening book comes from Book::LoadOpeningBook; returns true and
  // changes nothing.
  static bool LoadOpeningBook(std::vector<OpeningMove>& openingBook);
};
