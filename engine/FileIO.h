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
