// The ladder's thirty opponents and how each chooses its move.
#include "Opponent.h"

#include <cstdlib>

#include "Board.h"
#include "Search.h"
#include "SearchContext.h"

namespace {

// Depth first makes the steps at the top, where a ply is about three levels;
// below, a growing share of moves chosen among the good enough ones, and at
// the bottom among all legal moves. Ratings: tools/ladder.sh.
// clang-format off
constexpr std::array<OpponentLevel, Opponent::LevelCount> kLevels{{
    //  #  name      Elo  depth random choice margin
    {1, "Pip", 600, 1, 60, 50, 300},
    {2, "Bea", 640, 1, 55, 50, 300},
    {3, "Tom", 680, 1, 50, 50, 300},
    {4, "Ada", 720, 1, 45, 50, 300},
    {5, "Max", 760, 1, 40, 50, 300},
    {6, "Ivy", 800, 1, 35, 50, 300},
    {7, "Leo", 840, 1, 30, 50, 300},
    {8, "Zoe", 880, 1, 25, 50, 250},
    {9, "Sam", 920, 1, 20, 50, 200},
    {10, "Mia", 960, 1, 15, 50, 200},
    {11, "Ned", 1000, 1, 10, 50, 150},
    {12, "Eva", 1040, 1, 5, 50, 150},
    {13, "Kai", 1080, 1, 0, 50, 120},
    {14, "Uma", 1120, 1, 0, 30, 80},
    {15, "Rex", 1160, 1, 0, 0, 0},
    {16, "Lea", 1200, 2, 5, 50, 100},
    {17, "Oto", 1240, 2, 0, 50, 100},
    {18, "Nia", 1270, 2, 0, 30, 60},
    {19, "Gus", 1300, 2, 0, 0, 0},
    {20, "Ida", 1320, 3, 0, 50, 80},
    {21, "Finn", 1330, 3, 0, 25, 50},
    {22, "Tess", 1340, 3, 0, 0, 0},
    {23, "Hugo", 1380, 4, 0, 50, 60},
    {24, "Cleo", 1410, 4, 0, 25, 40},
    {25, "Igor", 1450, 4, 0, 0, 0},
    {26, "Vera", 1490, 5, 0, 50, 60},
    {27, "Otto", 1520, 5, 0, 25, 40},
    {28, "Nora", 1560, 5, 0, 0, 0},
    {29, "Rosa", 1610, 6, 0, 25, 40},
    {30, "Kasimir", 1660, 6, 0, 0, 0},
}};
// clang-format on

}  // namespace

const std::array<OpponentLevel, Opponent::LevelCount>& Opponent::Levels() { return kLevels; }

const OpponentLevel* Opponent::Level(int number) {
  if (number < 1 || number > LevelCount) return nullptr;
  return &kLevels[static_cast<std::size_t>(number - 1)];
}

const OpponentLevel& Opponent::NearestLevel(int rating) {
  const OpponentLevel* nearest = &kLevels[0];
  for (const OpponentLevel& level : kLevels)
    if (std::abs(level.Rating - rating) < std::abs(nearest->Rating - rating)) nearest = &level;
  return *nearest;
}

Opponent::Opponent(const OpponentLevel& level, std::uint64_t seed) : level_(level), state_(seed) {}

std::uint64_t Opponent::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

MoveContent Opponent::ChooseMove(SearchContext& context, Board& examineBoard, std::int32_t& nodesSearched,
                                 std::int32_t& nodesQuiessence, std::string& pvLine, std::uint8_t& plyDepthReached,
                                 std::uint8_t& rootMovesSearched, const std::vector<OpeningMove>& currentGameBook) {
  // Both chances are drawn on every move, so that each move uses the
  // generator alike whatever was chosen before.
  const bool anyMove = static_cast<int>(Below(100)) < level_.RandomPercent;
  const bool goodEnough = static_cast<int>(Below(100)) < level_.ChoicePercent;

  if (anyMove) {
    const std::vector<Board> children = Search::GetSortValidMoves(context, examineBoard).Positions;
    rootMovesSearched = static_cast<std::uint8_t>(children.size());
    return *children[Below(children.size())].LastMove;
  }
  if (goodEnough) {
    const std::vector<Search::RootScore> scores = Search::ScoreRootMoves(
        context, examineBoard, level_.Depth, level_.Margin, nodesSearched, nodesQuiessence, currentGameBook);
    rootMovesSearched = static_cast<std::uint8_t>(scores.size());
    std::int32_t best = scores[0].Score;
    for (const Search::RootScore& score : scores) best = std::max(best, score.Score);
    std::vector<const MoveContent*> candidates;
    for (const Search::RootScore& score : scores)
      if (score.Score >= best - level_.Margin) candidates.push_back(&score.Move);
    return *candidates[Below(candidates.size())];
  }
  return Search::IterativeSearch(context, examineBoard, level_.Depth, nodesSearched, nodesQuiessence, pvLine,
                                 plyDepthReached, rootMovesSearched, currentGameBook);
}
