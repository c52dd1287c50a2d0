// The search below the root: alpha-beta with the transposition table, the
// check extension, mate scores and killers, and the capture search.
#include "AttackTest.h"
#include "Board.h"
#include "Evaluation.h"
#include "MoveOrdering.h"
#include "PieceValidMoves.h"
#include "ScoredMoveList.h"
#include "Search.h"
#include "SearchContext.h"
#include "Zobrist.h"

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
void CountNode(std::int32_t& counter) { counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u); }

bool MoverInCheck(const Board& board, ChessPieceColor mover) {
  return mover == ChessPieceColor::White ? board.WhiteCheck : board.BlackCheck;
}

// A node's board, its search's context, whether its moves have been generated
// and its distance from the root. A child's moves are generated only once the
// search looks into it: about a third of the children are illegal, ended by a
// draw rule or answered by the hash tables, and until then the attack test
// gives the check flags the generator would.
struct Node {
  Board& board;
  SearchContext& context;
  bool generated;
  std::int32_t ply;

  Node Child(Board& childBoard, bool childGenerated) const { return {childBoard, context, childGenerated, ply + 1}; }
  void Reached() const {
    if (ply > context.SelDepth) context.SelDepth = ply;
  }

  void Generate() {
    if (generated) return;
    PieceValidMoves::GenerateValidMoves(board);
    generated = true;
  }
};

// The key of the position after a move that neither castles nor takes en
// passant, read off the node's board: enough to start loading a child's table
// slots before the child is made. A wrong guess only wastes the load.
std::uint64_t ExpectedKey(const Board& board, const ScoredMove& move) {
  const Piece& mover = *board.Squares[move.Src].Piece;
  std::uint64_t key = board.ZobristHash ^ Zobrist::PieceKey(mover.PieceColor, mover.PieceType, move.Src);
  if (const auto& victim = board.Squares[move.Dst].Piece)
    key = Zobrist::GetHashResult(move.Dst, victim->PieceType, victim->PieceColor, key);
  const bool promotes = mover.PieceType == ChessPieceType::Pawn && (move.Dst < 8 || move.Dst >= 56);
  key ^= Zobrist::PieceKey(mover.PieceColor, promotes ? ChessPieceType::Queen : mover.PieceType, move.Dst);
  return key ^ Zobrist::ZobristTable[Zobrist::WhiteToMoveKey] ^ Zobrist::ZobristTable[Zobrist::BlackToMoveKey];
}

// Makes the move on child, a FastCopy of the node's board, and starts loading
// its table slots; true when the child's moves were generated.
bool Play(const HashTables& tables, const Board& board, const ScoredMove& move, Board& child) {
  const bool generated = AttackTest::MakeMove(board, move.Src, move.Dst, child);
  tables.Prefetch(child.ZobristHash);
  return generated;
}

std::int32_t AlphaBetaNode(Node node, std::uint8_t depth, std::int32_t alpha, std::int32_t beta,
                           std::int32_t& nodesSearched, std::int32_t& nodesQuiessence,
                           Search::PrincipalVariation& pvLine, bool extended);
std::int32_t QuiescenceNode(Node node, std::int32_t alpha, std::int32_t beta, std::int32_t& nodesSearched);

}  // namespace

// The boards given here are the root's children: one ply from the root.
std::int32_t Search::AlphaBeta(SearchContext& context, Board& examineBoard, std::uint8_t depth, std::int32_t alpha,
                               std::int32_t beta, std::int32_t& nodesSearched, std::int32_t& nodesQuiessence,
                               PrincipalVariation& pvLine, bool extended) {
  return AlphaBetaNode({examineBoard, context, true, 1}, depth, alpha, beta, nodesSearched, nodesQuiessence, pvLine,
                       extended);
}

std::int32_t Search::Quiescence(SearchContext& context, Board& examineBoard, std::int32_t alpha, std::int32_t beta,
                                std::int32_t& nodesSearched) {
  return QuiescenceNode({examineBoard, context, true, 1}, alpha, beta, nodesSearched);
}

namespace {

std::int32_t AlphaBetaNode(Node node, std::uint8_t depth, std::int32_t alpha, std::int32_t beta,
                           std::int32_t& nodesSearched, std::int32_t& nodesQuiessence,
                           Search::PrincipalVariation& pvLine, bool extended) {
  Board& examineBoard = node.board;
  SearchContext& context = node.context;
  HashTables& tables = context.Tables;
  CountNode(nodesSearched);
  // A stopped search unwinds: what it returns from here on is never used.
  if (context.Stopped()) return 0;
  node.Reached();
  if (examineBoard.FiftyMove > 49 || examineBoard.RepeatedMove > 2) return 0;

  if (const auto stored = tables.Search(examineBoard.ZobristHash, depth, alpha, beta)) return *stored;

  if (depth == 0) {
    // A check at the horizon is searched one ply deeper: always for White,
    // once a line for Black.
    if ((!extended && examineBoard.BlackCheck) || examineBoard.WhiteCheck) {
      extended = true;
      depth = 1;
    } else {
      const std::int32_t score = QuiescenceNode(node, alpha, beta, nodesQuiessence);
      const HashTables::NodeType type = score >= beta    ? HashTables::NodeType::Beta
                                        : score <= alpha ? HashTables::NodeType::Alpha
                                                         : HashTables::NodeType::Exact;
      tables.AddEntry(examineBoard.ZobristHash, 0, score, type);
      return score;
    }
  }

  node.Generate();
  ScoredMoveList moves;
  MoveOrdering::ForEachScoredMove(
      context, examineBoard, depth,
      [&moves](std::uint8_t src, std::uint8_t dst, std::int32_t score) { moves.Add(src, dst, score); });

  if (examineBoard.WhiteCheck || examineBoard.BlackCheck || moves.Count() == 0) {
    if (Search::SearchForMate(examineBoard.WhoseMove, examineBoard, examineBoard.BlackMate, examineBoard.WhiteMate,
                              examineBoard.StaleMate)) {
      // More depth left means a shorter mate, which scores higher.
      const std::int32_t mate = Search::MateScore + depth;
      if (examineBoard.BlackMate) return examineBoard.WhoseMove == ChessPieceColor::White ? mate : -mate;
      if (examineBoard.WhiteMate) return examineBoard.WhoseMove == ChessPieceColor::Black ? mate : -mate;
      return 0;
    }
  }

  moves.SortByScore();
  const ChessPieceColor mover = examineBoard.WhoseMove;
  HashTables::NodeType type = HashTables::NodeType::Alpha;
  Search::PrincipalVariation line;
  if (moves.Count() > 0) tables.Prefetch(ExpectedKey(examineBoard, moves[0]));
  for (int i = 0; i < moves.Count(); ++i) {
    const ScoredMove& move = moves[i];
    // The next child's slots load while this child is searched.
    if (i + 1 < moves.Count()) tables.Prefetch(ExpectedKey(examineBoard, moves[i + 1]));
    line.Clear();
    Board child = examineBoard.FastCopy();
    const bool generated = Play(tables, examineBoard, move, child);
    if (MoverInCheck(child, mover)) continue;

    const std::int32_t value = -AlphaBetaNode(node.Child(child, generated), static_cast<std::uint8_t>(depth - 1), -beta,
                                              -alpha, nodesSearched, nodesQuiessence, line, extended);
    if (context.Stopped()) return 0;

    if (value >= beta) {
      if (depth < Search::KillerDepths) {
        Search::Position& killer = context.KillerMove[context.kIndex][depth];
        killer.SrcPosition = move.Src;
        killer.DstPosition = move.Dst;
      }
      context.kIndex = (context.kIndex + 1) % 2;
      tables.AddEntry(examineBoard.ZobristHash, depth, value, HashTables::NodeType::Beta);
      return beta;
    }
    if (value > alpha) {
      const PieceMoving& moved = child.LastMove->MovingPiecePrimary;
      pvLine.Assign(moved.SrcPosition, moved.DstPosition, child.LastMove->ToString(), line);
      alpha = value;
      type = HashTables::NodeType::Exact;
    }
  }

  tables.AddEntry(examineBoard.ZobristHash, depth, alpha, type);
  return alpha;
}

std::int32_t QuiescenceNode(Node node, std::int32_t alpha, std::int32_t beta, std::int32_t& nodesSearched) {
  Board& examineBoard = node.board;
  SearchContext& context = node.context;
  CountNode(nodesSearched);
  node.Reached();

  // A score the table holds needs no moves; one it does not, the generated position.
  if (const auto cached = node.generated ? std::nullopt : Evaluation::CachedBoardScore(context.Tables, examineBoard)) {
    examineBoard.Score = *cached;
  } else {
    node.Generate();
    Evaluation::EvaluateBoardScore(context.Tables, examineBoard);
  }
  examineBoard.Score = Search::SideToMoveScore(examineBoard.Score, examineBoard.WhoseMove);
  const std::int32_t standPat = examineBoard.Score;
  if (standPat >= beta) return beta;
  if (standPat > alpha) alpha = standPat;

  node.Generate();
  ScoredMoveList moves;
  const auto add = [&moves](std::uint8_t src, std::uint8_t dst, std::int32_t score) { moves.Add(src, dst, score); };
  if (examineBoard.WhiteCheck || examineBoard.BlackCheck)
    MoveOrdering::ForEachScoredMove(context, examineBoard, 0, add);
  else
    MoveOrdering::ForEachScoredCapture(context, examineBoard, add);
  if (moves.Count() == 0) return standPat;

  moves.SortByScore();
  const ChessPieceColor mover = examineBoard.WhoseMove;
  // Only pieces attacked by more than defends them are worth taking here. The
  // next such capture's slots load while this child is searched.
  const auto worthTakingFrom = [&](int i) {
    while (i < moves.Count() && Search::StaticExchangeEvaluation(examineBoard.Squares[moves[i].Dst]) >= 0) ++i;
    if (i < moves.Count()) context.Tables.Prefetch(ExpectedKey(examineBoard, moves[i]));
    return i;
  };
  for (int i = worthTakingFrom(0); i < moves.Count();) {
    const ScoredMove& move = moves[i];
    i = worthTakingFrom(i + 1);
    Board child = examineBoard.FastCopy();
    const bool generated = Play(context.Tables, examineBoard, move, child);
    if (MoverInCheck(child, mover)) continue;

    const std::int32_t value = -QuiescenceNode(node.Child(child, generated), -beta, -alpha, nodesSearched);
    if (value >= beta) {
      Search::Position& killer = context.KillerMove[2][0];
      killer.SrcPosition = move.Src;
      killer.DstPosition = move.Dst;
      return beta;
    }
    if (value > alpha) alpha = value;
  }
  return alpha;
}

}  // namespace
