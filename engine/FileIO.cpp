#include "FileIO.h"

bool FileIO::SaveGame(const std::string& filePath, Board& /*chessBoard*/, ChessPieceColor& /*whoseMove*/,
                      std::vector<MoveContent>& /*moveHistory*/) {
  return !filePath.empty();
}

bool FileIO::LoadGame(const std::string& filePath, Board& /*chessBoard*/, ChessPieceColor& /*whoseMove*/,
                      std::vector<MoveContent>& /*moveHistory*/, std::vector<OpeningMove>& /*currentGameBook*/,
                      std::vector<OpeningMove>& /*undoGameBook*/) {
  return !filePath.empty();
}
