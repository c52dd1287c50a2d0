// The search below the root: alpha-beta with the transposition table, the
// check extension, mate scores and killers, and the capture search.
#include "Board.h"
#include "Evaluation.h"
#include "MoveOrdering.h"
#include "PieceValidMoves.h"
#include "ScoredMoveList.h"
#include "Search.h"
#include "Zobrist.h"

std::atomic<std::int32_t> Search::progress{0};
std::int32_t Search::piecesRemaining = 0;
// Default-initialised without braces: clang 14 crashes compiling the braced form.
std::array<std::array<Search::Position, Search::KillerDepths>, 3> Search::KillerMove;
std::int32_t Search::kIndex = 0;

void Search::PrincipalVariation::Assign(std::uint8_t src, std::uint8_t dst, std::string move,
                                        const PrincipalVariation& rest) {
  Position& first = steps_[0];
  first.SrcPosition = src;
  first.DstPosition = dst;
  first.Score = 0;
  first.Move = std::move(move);
  const int kept = rest.count_ < Capacity - 1 ? rest.count_ : Capacity - 1;
  for (int i = 0; i < kept; ++i) steps_[i + 1] = rest.steps_[i];
  count_ = kept + 1;
}

namespace {

// The counters are statistics: they wrap instead of overflowing.
void CountNode(std::int32_t& counter) {
  counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
}

bool MoverInCheck(const Board& board, ChessPieceColor mover) {
  return mover == ChessPieceColor::White ? board.WhiteCheck : board.BlackCheck;
}

// The position after a move, generated, as every node makes it.
Board Played(Board& board, const ScoredMove& move) {
  Board child = board.FastCopy();
  Board::MovePiece(child, move.Src, move.Dst, ChessPieceType::Queen);
  // The child's table slots load while its moves are generated.
  Zobrist::Prefetch(child.ZobristHash);
  PieceValidMoves::GenerateValidMoves(child);
  return child;
}

}  // namespace

std::int32_t Search::AlphaBeta(Board& examineBoard, std::uint8_t depth, std::int32_t alpha, std::int32_t beta,
                               std::int32_t& nodesSearched, std::int32_t& nodesQuiessence,
                               PrincipalVariation& pvLine, bool extended) {
  CountNode(nodesSearched);
  if (examineBoard.FiftyMove > 49 || examineBoard.RepeatedMove > 2) return 0;

  if (const auto stored = Zobrist::Search(examineBoard.ZobristHash, depth, alpha, beta)) return *stored;

  if (depth == 0) {
    // A check at the horizon is searched one ply deeper: always for White,
    // once a line for Black.
    if ((!extended && examineBoard.BlackCheck) || examineBoard.WhiteCheck) {
      extended = true;
      depth = 1;
    } else {
      const std::int32_t score = Quiescence(examineBoard, alpha, beta, nodesQuiessence);
      const Zobrist::NodeType type = score >= beta    ? Zobrist::NodeType::Beta
                                     : score <= alpha ? Zobrist::NodeType::Alpha
                                                      : Zobrist::NodeType::Exact;
      Zobrist::AddEntry(examineBoard.ZobristHash, 0, score, type);
      return score;
    }
  }

  ScoredMoveList moves;
  MoveOrdering::ForEachScoredMove(examineBoard, depth, [&moves](std::uint8_t src, std::uint8_t dst, std::int32_t score) {
    moves.Add(src, dst, score);
  });

  if (examineBoard.WhiteCheck || examineBoard.BlackCheck || moves.Count() == 0) {
    if (SearchForMate(examineBoard.WhoseMove, examineBoard, examineBoard.BlackMate, examineBoard.WhiteMate,
                      examineBoard.StaleMate)) {
      // More depth left means a shorter mate, which scores higher.
      const std::int32_t mate = MateScore + depth;
      if (examineBoard.BlackMate) return examineBoard.WhoseMove == ChessPieceColor::White ? mate : -mate;
      if (examineBoard.WhiteMate) return examineBoard.WhoseMove == ChessPieceColor::Black ? mate : -mate;
      return 0;
    }
  }

  moves.SortByScore();
  const ChessPieceColor mover = examineBoard.WhoseMove;
  Zobrist::NodeType type = Zobrist::NodeType::Alpha;
  PrincipalVariation line;
  for (const ScoredMove& move : moves) {
    line.Clear();
    Board child = Played(examineBoard, move);
    if (MoverInCheck(child, mover)) continue;

    const std::int32_t value =
        -AlphaBeta(child, static_cast<std::uint8_t>(depth - 1), -beta, -alpha, nodesSearched, nodesQuiessence, line,
                   extended);

    if (value >= beta) {
      if (depth < KillerDepths) {
        Position& killer = KillerMove[kIndex][depth];
        killer.SrcPosition = move.Src;
        killer.DstPosition = move.Dst;
      }
      kIndex = (kIndex + 1) % 2;
      Zobrist::AddEntry(examineBoard.ZobristHash, depth, value, Zobrist::NodeType::Beta);
      return beta;
    }
    if (value > alpha) {
      const PieceMoving& moved = child.LastMove->MovingPiecePrimary;
      pvLine.Assign(moved.SrcPosition, moved.DstPosition, child.LastMove->ToString(), line);
      alpha = value;
      type = Zobrist::NodeType::Exact;
    }
  }

  Zobrist::AddEntry(examineBoard.ZobristHash, depth, alpha, type);
  return alpha;
}

std::int32_t Search::Quiescence(Board& examineBoard, std::int32_t alpha, std::int32_t beta,
                                std::int32_t& nodesSearched) {
  CountNode(nodesSearched);

  Evaluation::EvaluateBoardScore(examineBoard);
  examineBoard.Score = SideToMoveScore(examineBoard.Score, examineBoard.WhoseMove);
  const std::int32_t standPat = examineBoard.Score;
  if (standPat >= beta) return beta;
  if (standPat > alpha) alpha = standPat;

  ScoredMoveList moves;
  const auto add = [&moves](std::uint8_t src, std::uint8_t dst, std::int32_t score) { moves.Add(src, dst, score); };
  if (examineBoard.WhiteCheck || examineBoard.BlackCheck) MoveOrdering::ForEachScoredMove(examineBoard, 0, add);
  else MoveOrdering::ForEachScoredCapture(examineBoard, add);
  if (moves.Count() == 0) return standPat;

  moves.SortByScore();
  const ChessPieceColor mover = examineBoard.WhoseMove;
  for (const ScoredMove& move : moves) {
    // Only pieces attacked by more than defends them are worth taking here.
    if (StaticExchangeEvaluation(examineBoard.Squares[move.Dst]) >= 0) continue;
    Board child = Played(examineBoard, move);
    if (MoverInCheck(child, mover)) continue;

    const std::int32_t value = -Quiescence(child, -beta, -alpha, nodesSearched);
    if (value >= beta) {
      Position& killer = KillerMove[2][0];
      killer.SrcPosition = move.Src;
      killer.DstPosition = move.Dst;
      return beta;
    }
    if (value > alpha) alpha = value;
  }
  return alpha;
}
