/*
 * Counts and times the move paths to a given depth. Each ply builds every resulting position as a
 * full board, scores it and recurses into it, so the time covers evaluation as well as move
 * generation.
 */
#include "PerformanceTest.h"

#include "Evaluation.h"
#include "LegalMoves.h"
#include "PieceValidMoves.h"

Test::PerformanceResult Test::RunPerfTest(HashTables& tables, std::int32_t depth, Board& board) {
  const auto start = std::chrono::steady_clock::now();
  // Passing the side that has not the move as the one that just moved, so
  // that the first ply moves the side to move.
  const std::int64_t nodes = Performance(tables, depth, board, GetOppositeColor(board.WhoseMove));
  return {depth, nodes, std::chrono::steady_clock::now() - start};
}

std::int64_t Test::Performance(HashTables& tables, std::int32_t depth, Board& board, ChessPieceColor color) {
  // A path counts once, at its end: depth 2 from the initial position gives 20 * 20 = 400. A
  // position without legal moves above that depth adds 0.
  if (depth <= 0) return 1;
  const ChessPieceColor mover = GetOppositeColor(color);
  std::vector<Board> positions = GetPossibleBoards(tables, mover, board).Positions;
  std::int64_t nodes = 0;
  for (Board& position : positions) nodes += Performance(tables, depth - 1, position, mover);
  return nodes;
}

ResultBoards Test::GetPossibleBoards(HashTables& tables, ChessPieceColor movingSide, Board& examineBoard) {
  ResultBoards resultBoards;
  resultBoards.Positions.reserve(30);
  ForEachLegalMove(examineBoard, movingSide, [&](std::uint8_t, std::uint8_t, Board& copy) {
    Evaluation::EvaluateBoardScore(tables, copy);
    // After White's move Black is to move, so a score of 120 for White becomes -120; after Black's
    // move the sign already fits.
    if (movingSide == ChessPieceColor::White) copy.Score = -copy.Score;
    resultBoards.Positions.push_back(std::move(copy));
  });
  return resultBoards;
}
