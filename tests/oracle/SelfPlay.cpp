// chess-selfplay: the engine plays a whole game against itself, the computer's
// move for both sides, and prints every move for an independent check.
//
//   chess-selfplay <depth> <fen>
//
// Prints "move <coordinate> <FEN after it>" per ply, then "end <reason>".
#include <cstdlib>
#include <iostream>
#include <string>

#include "Engine.h"
#include "FenValidation.h"
#include "LegalMoves.h"

namespace {

constexpr int kMaxPlies = 300;

const char* EndReason(const Engine& engine) {
  const Board& board = engine.ChessBoard;
  if (board.WhiteMate || board.BlackMate) return "checkmate";
  if (board.FiftyMove >= 50) return "fifty-moves";
  if (board.RepeatedMove > 2) return "repetition";
  if (board.InsufficientMaterial) return "insufficient-material";
  if (board.StaleMate) return "stalemate";
  return "none";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: chess-selfplay <depth> <fen>\n";
    return 2;
  }
  const int depth = std::atoi(argv[1]);
  const std::string fen = argv[2];
  if (depth < 1 || depth > 7 || FenProblem(fen)) {
    std::cerr << "a depth of 1 to 7 and a playable FEN, please\n";
    return 2;
  }

  Engine engine(fen);
  engine.PlyDepthSearched = static_cast<std::uint8_t>(depth);
  for (int ply = 0; ply < kMaxPlies; ++ply) {
    if (engine.IsGameOver()) break;
    engine.HumanPlayer = Opposite(engine.WhoseMove());
    const std::size_t before = engine.MoveHistory.size();
    engine.AiPonderMove();
    if (engine.MoveHistory.size() == before) break;  // mated, stalemated or drawn: no move
    const MoveContent& move = engine.MoveHistory.back();
    const bool promotes = move.MovingPiecePrimary.PieceType == ChessPieceType::Pawn &&
                          (move.MovingPiecePrimary.DstPosition < 8 || move.MovingPiecePrimary.DstPosition >= 56);
    const CoordinateMove coordinate{move.MovingPiecePrimary.SrcPosition, move.MovingPiecePrimary.DstPosition,
                                    promotes ? ChessPieceType::Queen : ChessPieceType::None};
    std::cout << "move " << ToCoordinate(coordinate) << ' ' << engine.FEN() << '\n';
  }
  std::cout << "end " << (engine.MoveHistory.size() >= static_cast<std::size_t>(kMaxPlies) ? "ply-limit" : EndReason(engine))
            << '\n';
  return 0;
}
