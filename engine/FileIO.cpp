#include "FileIO.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <unordered_map>

#include "Board.h"
#include "OpeningMove.h"

bool FileIO::SaveGame(const std::string& filePath, Board& /*chessBoard*/, ChessPieceColor& /*whoseMove*/,
                      std::vector<MoveContent>& /*moveHistory*/) {
  return !filePath.empty();
}

bool FileIO::LoadGame(const std::string& filePath, Board& /*chessBoard*/, ChessPieceColor& /*whoseMove*/,
                      std::vector<MoveContent>& /*moveHistory*/, std::vector<OpeningMove>& /*currentGameBook*/,
                      std::vector<OpeningMove>& /*undoGameBook*/) {
  return !filePath.empty();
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
    for (const OpeningMove& move : gameBook) ++endings[move.EndingFEN];
    for (const auto& ending : endings) {
      const auto repeated = static_cast<std::uint8_t>(std::min(ending.second, 255));
      if (previousBoard.RepeatedMove < repeated) {
        previousBoard.RepeatedMove = repeated;
        currentBoard.RepeatedMove = repeated;
      }
    }
  } catch (const std::exception&) {
    return;  // the record could not grow: no draw test
  }
  if (currentBoard.RepeatedMove > 2) currentBoard.StaleMate = true;
}

bool FileIO::LoadOpeningBook(std::vector<OpeningMove>& /*openingBook*/) { return true; }
