#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "MoveContent.h"
#include "OpeningMove.h"

class Board;
class SearchContext;
namespace strong {
class StrongSearch;
}

// One rung of the ladder: how an opponent weakens the search, and the rating
// its games measured (tools/ladder.sh).
struct OpponentLevel {
  int Number = 0;  // 1 (weakest) .. Opponent::LevelCount
  const char* Name = "";
  int Rating = 0;  // Elo
  std::uint8_t Depth = 1;
  // Each move, first the chance of any legal move at all, then the chance of
  // any move the search values within Margin of its best; otherwise the best.
  int RandomPercent = 0;
  int ChoicePercent = 0;
  std::int32_t Margin = 0;
  // A best move searched in fewer nodes than this (0: never) is searched
  // again one ply deeper: the simpler positions get the deeper look.
  std::int32_t DeeperBelowNodes = 0;
  // The strong search plays instead, with at most this many nodes a move
  // (0: the seed's search as above).
  std::int32_t StrongNodes = 0;
};

// The computer's move as a ladder level plays it. The weaker choices come from
// a seeded generator of its own, so that a game can be played again exactly:
// the same seed and the same moves against it give the same replies (with
// the same hash tables and killers, which a new game clears).
class Opponent {
 public:
  static constexpr int LevelCount = 35;

  static const std::array<OpponentLevel, LevelCount>& Levels();
  // The level with this number; nullptr outside 1 .. LevelCount.
  static const OpponentLevel* Level(int number);
  // The level whose rating is nearest; the weaker one of two equally near.
  static const OpponentLevel& NearestLevel(int rating);

  Opponent(const OpponentLevel& level, std::uint64_t seed);

  const OpponentLevel& Level() const { return level_; }
  // At most this deep from now on, and no deeper second look (0: the level's
  // own depth): a clock running short.
  void LimitDepth(std::uint8_t limit) { depthLimit_ = limit; }

  // The move to play on examineBoard, which has a legal move; the arguments
  // as for Search::IterativeSearch.
  MoveContent ChooseMove(SearchContext& context, Board& examineBoard, std::int32_t& nodesSearched,
                         std::int32_t& nodesQuiessence, std::string& pvLine, std::uint8_t& plyDepthReached,
                         std::uint8_t& rootMovesSearched, const std::vector<OpeningMove>& currentGameBook);

 private:
  std::uint64_t Next();  // splitmix64: the same numbers on every platform
  MoveContent ChooseStrongMove(SearchContext& context, Board& examineBoard, std::int32_t& nodesSearched,
                               std::string& pvLine, std::uint8_t& plyDepthReached,
                               const std::vector<OpeningMove>& currentGameBook);
  std::size_t Below(std::size_t count) { return static_cast<std::size_t>(Next() % count); }

  std::uint8_t Depth() const { return depthLimit_ > 0 && depthLimit_ < level_.Depth ? depthLimit_ : level_.Depth; }

  OpponentLevel level_;
  std::uint8_t depthLimit_ = 0;
  std::uint64_t state_;
  // A strong level's search, with its tables kept from move to move; copies
  // of the opponent (the job of one move) share it, one search at a time.
  std::shared_ptr<strong::StrongSearch> strong_;
};
