#pragma once

#include <string>
#include <vector>

#include "ChessPieceType.h"

class Board;
class MoveContent;
struct OpeningMove;

// File save and load of a game. The game survives between runs as a FEN text
// in the settings store instead, so these touch no file.
class FileIO {
 public:
  // True when filePath is not empty; they open no file and change nothing.
  static bool SaveGame(const std::string& filePath, Board& chessBoard, ChessPieceColor& whoseMove,
                       std::vector<MoveContent>& moveHistory);
  static bool LoadGame(const std::string& filePath, Board& chessBoard, ChessPieceColor& whoseMove,
                       std::vector<MoveContent>& moveHistory, std::vector<OpeningMove>& currentGameBook,
                       std::vector<OpeningMove>& undoGameBook);
};
