// The root moves with their searched values, for an opponent that may choose
// a move other than the best.
#include <algorithm>

#include "Board.h"
#include "Search.h"
#include "SearchContext.h"

namespace {

bool RepeatsRecordedPosition(const Board& child, const std::vector<OpeningMove>& currentGameBook) {
  const std::string fen = Board::Fen(true, child);
  return std::any_of(currentGameBook.begin(), currentGameBook.end(),
                     [&fen](const OpeningMove& record) { return record.EndingFEN == fen; });
}

}  // namespace

std::vector<Search::RootScore> Search::ScoreRootMoves(SearchContext& context, Board& examineBoard, std::uint8_t depth,
                                                      std::int32_t margin, std::int32_t& nodesSearched,
                                                      std::int32_t& nodesQuiessence,
                                                      const std::vector<OpeningMove>& currentGameBook) {
  context.Tables.MarkAncient();
  std::vector<Board> children = GetSortValidMoves(context, examineBoard).Positions;
  std::vector<RootScore> scores;
  scores.reserve(children.size());

  // Each child is searched in a window that starts just below the best less
  // the margin: a move that fails low there can never be chosen.
  std::int32_t best = -RootWindow;
  for (Board& child : children) {
    const std::int32_t floor = best == -RootWindow ? -RootWindow : std::max(best - margin - 1, -RootWindow);
    PrincipalVariation line;
    std::int32_t value = -AlphaBeta(context, child, static_cast<std::uint8_t>(depth - 1), -RootWindow, -floor,
                                    nodesSearched, nodesQuiessence, line, false);
    if (examineBoard.RepeatedMove == 2 && RepeatsRecordedPosition(child, currentGameBook)) value = 0;
    best = std::max(best, value);
    scores.push_back({*child.LastMove, value});
  }
  return scores;
}
