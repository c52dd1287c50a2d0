// The root search: the ordered root moves, the forced move, the mate-in-one
// pass and the full-depth pass with repetitions scored as draws.
#include <bit>
#include <numeric>

#include "Board.h"
#include "Evaluation.h"
#include "InsertionSort.h"
#include "LegalMoves.h"
#include "PieceValidMoves.h"
#include "Search.h"
#include "SearchContext.h"

namespace {

// Highest score first, equal scores in listing order. Sorts indices, not the
// boards themselves, which are large.
void SortBoards(std::vector<Board>& boards) {
  std::vector<std::size_t> order(boards.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  InsertionSort(order.data(), order.size(),
                [&boards](std::size_t a, std::size_t b) { return Search::Sort(boards[a], boards[b]) < 0; });
  std::vector<Board> sorted;
  sorted.reserve(boards.size());
  for (std::size_t i : order) sorted.push_back(std::move(boards[i]));
  boards = std::move(sorted);
}

bool RepeatsRecordedPosition(const Board& child, const std::vector<OpeningMove>& currentGameBook) {
  const std::string fen = Board::Fen(true, child);
  for (const OpeningMove& record : currentGameBook)
    if (record.EndingFEN == fen) return true;
  return false;
}

}  // namespace

ResultBoards Search::GetSortValidMoves(SearchContext& context, Board& examineBoard) {
  ResultBoards result;
  result.Positions.reserve(30);
  context.piecesRemaining = std::popcount(examineBoard.OccupiedSquares());
  ForEachLegalMove(examineBoard, [&](std::uint8_t, std::uint8_t, Board& child) {
    Evaluation::EvaluateBoardScore(context.Tables, child);
    // The opponent's view: the replies the evaluation likes least for us come first.
    child.Score = SideToMoveScore(child.Score, child.WhoseMove);
    result.Positions.push_back(std::move(child));
  });

  SortBoards(result.Positions);
  return result;
}

MoveContent Search::IterativeSearch(SearchContext& context, Board& examineBoard, std::uint8_t depth,
                                    std::int32_t& nodesSearched, std::int32_t& nodesQuiessence, std::string& pvLine,
                                    std::uint8_t& plyDepthReached, std::uint8_t& rootMovesSearched,
                                    const std::vector<OpeningMove>& currentGameBook) {
  PrincipalVariation rootLine;
  context.Tables.MarkAncient();  // earlier entries stay readable but may be replaced
  context.SelDepth = 0;
  MoveContent bestMove;

  std::vector<Board> children = GetSortValidMoves(context, examineBoard).Positions;
  const auto count = static_cast<std::int32_t>(children.size());
  rootMovesSearched = static_cast<std::uint8_t>(count);

  // The move is the whole line of a forced move or of a mate in one.
  const auto playAtOnce = [&context](Board& child, std::int32_t value) {
    context.BestScore = value;
    context.PrincipalLine.Assign(child.LastMove->MovingPiecePrimary.SrcPosition,
                                 child.LastMove->MovingPiecePrimary.DstPosition, child.LastMove->ToString(), {});
    return *child.LastMove;
  };
  if (count == 1) return playAtOnce(children[0], -children[0].Score);

  // A mate in one is played without the full search.
  for (Board& child : children) {
    const std::int32_t value =
        -AlphaBeta(context, child, 1, -RootWindow, RootWindow, nodesSearched, nodesQuiessence, rootLine, true);
    if (context.Stopped()) return bestMove;
    if (value >= MateScore) return playAtOnce(child, value);
  }

  SortBoards(children);  // the scores are unchanged: the order stays
  plyDepthReached = ModifyDepth(static_cast<std::uint8_t>(depth - 1), count, context.piecesRemaining);

  std::int32_t best = -RootWindow;
  std::int32_t bound = RootWindow;
  for (std::int32_t i = 1; i <= count; ++i) {
    Board& child = children[static_cast<std::size_t>(i - 1)];
    context.progress = ProgressPercent(i, count);

    PrincipalVariation line;
    std::int32_t value = -AlphaBeta(context, child, static_cast<std::uint8_t>(depth - 1), -RootWindow, bound,
                                    nodesSearched, nodesQuiessence, line, false);
    if (context.Stopped()) return bestMove;
    if (value >= MateScore) {
      context.BestScore = value;
      context.PrincipalLine.Assign(child.LastMove->MovingPiecePrimary.SrcPosition,
                                   child.LastMove->MovingPiecePrimary.DstPosition, child.LastMove->ToString(), line);
      return *child.LastMove;
    }

    // A position that has occurred twice would be drawn by coming back to it.
    if (examineBoard.RepeatedMove == 2 && RepeatsRecordedPosition(child, currentGameBook)) value = 0;
    child.Score = value;

    // Only a strictly better value replaces the best: ties keep the earlier move.
    if (best == -RootWindow || value > best) {
      pvLine = child.LastMove->ToString();
      for (const Position& step : line) {
        pvLine += ' ';
        pvLine += step.Move;
      }
      bestMove = *child.LastMove;
      best = value;
      bound = -value;
      context.BestScore = value;
      context.PrincipalLine.Assign(child.LastMove->MovingPiecePrimary.SrcPosition,
                                   child.LastMove->MovingPiecePrimary.DstPosition, child.LastMove->ToString(), line);
    }
  }

  plyDepthReached = static_cast<std::uint8_t>(plyDepthReached + 1);
  context.progress = 100;
  return bestMove;
}
