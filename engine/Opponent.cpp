// The ladder's thirty opponents and how each chooses its move.
#include "Opponent.h"

#include <cstdlib>

#include "Board.h"
#include "Search.h"
#include "SearchContext.h"

namespace {

// A ply of depth is worth about six levels: between the depths, a share of
// moves chosen among those the search values within a pawn of its best; at
// the bottom, a share of any legal moves; at the top, a ply more where it is
// cheap. Ratings: tools/ladder.sh.
// clang-format off
constexpr std::array<OpponentLevel, Opponent::LevelCount> kLevels{{
    // #  name        Elo   depth random choice margin deeper-below
    {1, "Pip",        600, 2, 28, 0, 0},
    {2, "Bea",        640, 2, 25, 0, 0},
    {3, "Tom",        680, 2, 21, 0, 0},
    {4, "Ada",        720, 2, 17, 0, 0},
    {5, "Max",        760, 2, 14, 0, 0},
    {6, "Ivy",        800, 2, 11, 0, 0},
    {7, "Leo",        840, 2, 9, 0, 0},
    {8, "Zoe",        880, 2, 7, 0, 0},
    {9, "Sam",        920, 2, 5, 0, 0},
    {10, "Mia",       960, 2, 4, 0, 0},
    {11, "Ned",       1000, 2, 2, 0, 0},
    {12, "Eva",       1040, 2, 0, 0, 0},
    {13, "Kai",       1080, 3, 0, 43, 100},
    {14, "Uma",       1120, 3, 0, 38, 100},
    {15, "Rex",       1160, 3, 0, 32, 100},
    {16, "Lea",       1200, 3, 0, 26, 100},
    {17, "Oto",       1240, 3, 0, 20, 100},
    {18, "Nia",       1280, 3, 0, 9, 100},
    {19, "Gus",       1320, 3, 0, 0, 0},
    {20, "Ida",       1360, 4, 0, 36, 100},
    {21, "Finn",      1400, 4, 0, 31, 100},
    {22, "Tess",      1440, 4, 0, 27, 100},
    {23, "Hugo",      1480, 4, 0, 23, 100},
    {24, "Cleo",      1520, 4, 0, 15, 100},
    {25, "Igor",      1560, 4, 0, 0, 0},
    {26, "Vera",      1600, 5, 0, 30, 100},
    {27, "Otto",      1640, 5, 0, 18, 100},
    {28, "Nora",      1680, 5, 0, 8, 100},
    {29, "Rosa",      1720, 5, 0, 0, 0},
    {30, "Kasimir",   1760, 5, 0, 0, 0, 200000},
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
  const auto used = [&,
                     start = static_cast<std::uint32_t>(nodesSearched) + static_cast<std::uint32_t>(nodesQuiessence)] {
    return static_cast<std::uint32_t>(nodesSearched) + static_cast<std::uint32_t>(nodesQuiessence) - start;
  };
  MoveContent best = Search::IterativeSearch(context, examineBoard, level_.Depth, nodesSearched, nodesQuiessence,
                                             pvLine, plyDepthReached, rootMovesSearched, currentGameBook);
  if (!context.Stopped() && used() < static_cast<std::uint32_t>(level_.DeeperBelowNodes)) {
    MoveContent deeper =
        Search::IterativeSearch(context, examineBoard, static_cast<std::uint8_t>(level_.Depth + 1), nodesSearched,
                                nodesQuiessence, pvLine, plyDepthReached, rootMovesSearched, currentGameBook);
    if (!context.Stopped()) best = deeper;  // a deeper pass cut short knows less than the whole one
  }
  // Stopped before any move was searched whole: the first in the static order.
  if (best.MovingPiecePrimary.PieceType == ChessPieceType::None)
    best = *Search::GetSortValidMoves(context, examineBoard).Positions[0].LastMove;
  return best;
}
