#pragma once

#include <chrono>
#include <cstdint>

#include "ResultBoards.h"

// Counts the move paths to a depth through the engine's whole move pipeline:
// generation, the legality test, making the move and scoring every position.
// Scores are cached in the hash tables given, which no search may use meanwhile.
class HashTables;

class Test {
 public:
  struct PerformanceResult {
    std::int32_t Depth = 0;
    std::int64_t Nodes = 0;
    std::chrono::steady_clock::duration TimeSpan{};
  };

  Test() = default;

  // Counts from the side to move of board, whose moves must be generated.
  static PerformanceResult RunPerfTest(HashTables& tables, std::int32_t depth, Board& board);
  // color: the side that has just moved.
  static std::int64_t Performance(HashTables& tables, std::int32_t depth, Board& board, ChessPieceColor color);
  // The positions after each legal move of movingSide, scored from the view
  // of the side then to move, with their moves generated.
  static ResultBoards GetPossibleBoards(HashTables& tables, ChessPieceColor movingSide, Board& examineBoard);
  static ChessPieceColor GetOppositeColor(ChessPieceColor color) {
    return color == ChessPieceColor::Black ? ChessPieceColor::White : ChessPieceColor::Black;
  }
  static std::int32_t SideToMoveScore(std::int32_t score, ChessPieceColor color) {
    return color == ChessPieceColor::Black ? -score : score;
  }
};
