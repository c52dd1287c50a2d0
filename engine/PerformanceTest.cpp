#include "PerformanceTest.h"

#include "Evaluation.h"
#include "PieceValidMoves.h"

ResultBoards Test::resultBoards = [] {
  ResultBoards boards;
  boards.Positions.reserve(30);
  return boards;
}();

Test::PerformanceResult Test::RunPerfTest(std::int32_t depth, Board& board) {
  const auto start = std::chrono::steady_clock::now();
  // Passing the side that has not the move as the one that just moved, so
  // that the first ply moves the side to move.
  const std::int64_t nodes = Performance(depth, board, GetOppositeColor(board.WhoseMove));
  return {depth, nodes, std::chrono::steady_clock::now() - start};
}

std::int64_t Test::Performance(std::int32_t depth, Board& board, ChessPieceColor color) {
  if (depth <= 0) return 1;
  const ChessPieceColor mover = GetOppositeColor(color);
  // The list is taken over: deeper calls replace resultBoards with their own.
  std::vector<Board> positions = std::move(GetPossibleBoards(mover, board).Positions);
  std::int64_t nodes = 0;
  for (Board& position : positions) nodes += Performance(depth - 1, position, mover);
  return nodes;
}

ResultBoards& Test::GetPossibleBoards(ChessPieceColor movingSide, Board& examineBoard) {
  resultBoards.Positions = std::vector<Board>();
  for (int s = 0; s < 64; ++s) {
    const auto& piece = examineBoard.Squares[s].Piece;
    if (!piece || piece->PieceColor != movingSide) continue;
    for (std::uint8_t target : piece->ValidMoves) {
      Board copy = examineBoard.FastCopy();
      Board::MovePiece(copy, static_cast<std::uint8_t>(s), target, ChessPieceType::Queen);
      PieceValidMoves::GenerateValidMoves(copy);
      if (movingSide == ChessPieceColor::Black ? copy.BlackCheck : copy.WhiteCheck) continue;
      Evaluation::EvaluateBoardScore(copy);
      if (movingSide == ChessPieceColor::White) copy.Score = -copy.Score;
      resultBoards.Positions.push_back(std::move(copy));
    }
  }
  return resultBoards;
}
