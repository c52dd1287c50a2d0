/*
 * Carries out a prepared search: it copies the counters it was given, returns them at once if no
 * search is needed, and otherwise lets the opponent or the iterative search choose.
 */
#include "ComputerSearch.h"

#include "Search.h"

ComputerMoveResult ComputerSearch::Run() {
  ComputerMoveResult result = result_;
  if (!searches_) return result;
  if (opponent_) {
    result.move = opponent_->ChooseMove(*context_, position_, result.nodes, result.quiescence, result.line,
                                        result.depthReached, result.rootMoves, record_);
    // Handed back so that PlayComputerMove can store the opponent as this choice left it.
    result.opponent = opponent_;
  } else {
    result.move = Search::IterativeSearch(*context_, position_, depth_, result.nodes, result.quiescence, result.line,
                                          result.depthReached, result.rootMoves, record_);
    // Stopped before any move was searched whole: the first in the static order.
    if (result.move->MovingPiecePrimary.PieceType == ChessPieceType::None)
      result.move = *Search::GetSortValidMoves(*context_, position_).Positions[0].LastMove;
  }
  return result;
}
