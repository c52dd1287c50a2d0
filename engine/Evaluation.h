#pragma once

#include <array>
#include <cstdint>
#include <optional>

class Board;
class HashTables;
struct Square;

// The static score of a position in centipawns, White's point of view. Needs the
// board's valid moves generated since its last move. Scores are cached in the
// evaluation table of the hash tables given.
class Evaluation {
 public:
  // Per file, during one evaluation: the scratch of one board's pass.
  struct PawnTallies {
    std::array<std::int16_t, 8> blackPawnCount{};
    std::array<std::int16_t, 8> whitePawnCount{};
  };
  static const std::array<std::int16_t, 64> PawnTable;
  static const std::array<std::int16_t, 64> KnightTable;
  static const std::array<std::int16_t, 64> BishopTable;
  static const std::array<std::int16_t, 64> KingTable;
  static const std::array<std::int16_t, 64> KingTableEndGame;

  // Sets board.Score; on insufficient material also StaleMate and InsufficientMaterial.
  static void EvaluateBoardScore(HashTables& tables, Board& board);
  // The score EvaluateBoardScore takes from the hash table for this position,
  // or nothing when it would compute one. Needs no valid moves, only a
  // current EndGamePhase.
  static std::optional<std::int32_t> CachedBoardScore(HashTables& tables, const Board& board);
  // The piece's score from its own side's view; adds to the caller's counters
  // and tallies and may clear its flag.
  static std::int32_t EvaluatePieceScore(const Square& square, std::uint8_t position, bool endGamePhase,
                                         std::uint8_t& knightCount, std::uint8_t& bishopCount,
                                         bool& insufficientMaterial, PawnTallies& tallies);
  // 10 when pawnPos holds a pawn of the colour of the piece on kingPos.
  static std::int32_t CheckPawnWall(const Board& board, int pawnPos, int kingPos);
};
