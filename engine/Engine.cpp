#include "Engine.h"

#include <string>

#include "Board.h"

bool Engine::FindPlayBookMove(MoveContent& bestMove, const Board& chessBoard,
                              std::span<const OpeningMove> openingBook) {
  const std::string key = Board::Fen(true, chessBoard);
  for (const OpeningMove& entry : openingBook) {
    // A substring test, so that a six-field FEN in a book file still matches.
    if (entry.Moves.empty() || entry.StartingFEN.find(key) == std::string::npos) continue;
    bestMove = entry.Moves.front();
    return true;
  }
  return false;
}
