// The ladder's opponents and how each chooses its move.
#include "Opponent.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "Board.h"
#include "Search.h"
#include "SearchContext.h"
#include "strong/StrongSearch.h"

namespace {

// A ply of depth is worth about six levels: between the depths, a share of
// moves chosen among those the search values within a pawn of its best; at
// the bottom, a share of any legal moves; at the top, a ply more where it is
// cheap. Ratings: tools/ladder.sh (neighbours may measure equal; every level
// beats the level three below).
// clang-format off
constexpr std::array<OpponentLevel, Opponent::LevelCount> kLevels{{
    // #  name        Elo   depth random choice margin deeper-below
    {1, "Pip",        540, 2, 15, 0, 0},
    {2, "Bea",        570, 2, 13, 0, 0},
    {3, "Tom",        650, 2, 10, 0, 0},
    {4, "Ada",        680, 2, 9, 0, 0},
    {5, "Max",        710, 2, 7, 0, 0},
    {6, "Ivy",        770, 2, 5, 0, 0},
    {7, "Leo",        810, 2, 4, 0, 0},
    {8, "Zoe",        810, 2, 3, 0, 0},
    {9, "Sam",        840, 2, 2, 0, 0},
    {10, "Mia",       920, 2, 0, 0, 0},
    {11, "Ned",       930, 3, 0, 85, 100},
    {12, "Eva",       920, 3, 0, 75, 100},
    {13, "Kai",       1010, 3, 0, 62, 100},
    {14, "Uma",       1010, 3, 0, 48, 100},
    {15, "Rex",       1080, 3, 0, 32, 100},
    {16, "Lea",       1080, 3, 0, 24, 100},
    {17, "Oto",       1100, 3, 0, 18, 100},
    {18, "Nia",       1150, 3, 0, 10, 100},
    {19, "Gus",       1180, 3, 0, 0, 0},
    {20, "Ida",       1290, 4, 0, 36, 100},
    {21, "Finn",      1380, 4, 0, 31, 100},
    {22, "Tess",      1340, 4, 0, 27, 100},
    {23, "Hugo",      1370, 4, 0, 23, 100},
    {24, "Cleo",      1440, 4, 0, 15, 100},
    {25, "Igor",      1500, 4, 0, 0, 0},
    {26, "Vera",      1480, 5, 0, 30, 100},
    {27, "Otto",      1590, 5, 0, 18, 100},
    {28, "Nora",      1610, 5, 0, 8, 100},
    {29, "Rosa",      1610, 5, 0, 0, 0},
    {30, "Kasimir",   1800, 5, 0, 0, 0, 200000},
    // Above: the strong search within a node budget a move, the last at its best.
    {31, "Odile",     1840, 64, 0, 0, 0, 0, 8000},
    {32, "Bruno",     2000, 64, 0, 0, 0, 0, 28000},
    {33, "Selma",     2120, 64, 0, 0, 0, 0, 60000},
    {34, "Taro",      2280, 64, 0, 0, 0, 0, 240000},
    {35, "Wanda",     2420, 64, 0, 0, 0, 0, 1000000},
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

Opponent::Opponent(const OpponentLevel& level, std::uint64_t seed) : level_(level), state_(seed) {
  if (level_.StrongNodes > 0) strong_ = std::make_shared<strong::StrongSearch>(16);
}

MoveContent Opponent::ChooseStrongMove(SearchContext& context, Board& examineBoard, std::int32_t& nodesSearched,
                                       std::string& pvLine, std::uint8_t& plyDepthReached,
                                       const std::vector<OpeningMove>& currentGameBook) {
  std::vector<std::string> earlier;
  for (const OpeningMove& entry : currentGameBook) earlier.push_back(entry.StartingFEN);
  const std::vector<Board> children = Search::GetSortValidMoves(context, examineBoard).Positions;
  if (!strong_->SetPosition(examineBoard, earlier)) return *children.front().LastMove;
  strong::SearchLimits limits;
  limits.nodes = static_cast<std::uint64_t>(level_.StrongNodes);
  limits.stop = &context.stop;
  const strong::SearchResult result = strong_->Search(limits);
  nodesSearched += static_cast<std::int32_t>(result.nodes);
  plyDepthReached = static_cast<std::uint8_t>(std::min(result.depth, 255));
  pvLine.clear();
  for (const std::string& move : result.pv) pvLine += (pvLine.empty() ? "" : " ") + move;
  // The seed's moves promote to a queen only: the move is found by its squares, then takes the chosen piece.
  for (const Board& child : children) {
    MoveContent move = *child.LastMove;
    const auto square = [](std::uint8_t index) {
      return std::string{static_cast<char>('a' + index % 8), static_cast<char>('8' - index / 8)};
    };
    if (result.bestMove.substr(0, 4) !=
        square(move.MovingPiecePrimary.SrcPosition) + square(move.MovingPiecePrimary.DstPosition))
      continue;
    if (result.bestMove.size() == 5) {
      const ChessPieceType chosen =
          MoveContent::GetPieceType(static_cast<char>(std::toupper(static_cast<unsigned char>(result.bestMove[4]))));
      if (chosen != ChessPieceType::None && chosen != ChessPieceType::King) move.PawnPromotedTo = chosen;
    }
    return move;
  }
  return *children.front().LastMove;
}

std::uint64_t Opponent::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

MoveContent Opponent::ChooseMove(SearchContext& context, Board& examineBoard, std::int32_t& nodesSearched,
                                 std::int32_t& nodesQuiessence, std::string& pvLine, std::uint8_t& plyDepthReached,
                                 std::uint8_t& rootMovesSearched, const std::vector<OpeningMove>& currentGameBook) {
  if (strong_) return ChooseStrongMove(context, examineBoard, nodesSearched, pvLine, plyDepthReached, currentGameBook);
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
        context, examineBoard, Depth(), level_.Margin, nodesSearched, nodesQuiessence, currentGameBook);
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
  MoveContent best = Search::IterativeSearch(context, examineBoard, Depth(), nodesSearched, nodesQuiessence, pvLine,
                                             plyDepthReached, rootMovesSearched, currentGameBook);
  if (!context.Stopped() && Depth() == level_.Depth && used() < static_cast<std::uint32_t>(level_.DeeperBelowNodes)) {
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
