// The computer's move: from the opening book, from the game record, or searched.
#include "Engine.h"
#include "Evaluation.h"
#include "FileIO.h"
#include "Search.h"

namespace {

// Book moves are only taken while no draw rule is near.
bool BookMayBeUsed(const Board& board) { return board.FiftyMove <= 45 && board.RepeatedMove < 2; }

// Clears Thinking on every way out.
struct ThinkingScope {
  std::atomic<bool>& thinking;
  explicit ThinkingScope(std::atomic<bool>& flag) : thinking(flag) { thinking = true; }
  ~ThinkingScope() { thinking = false; }
};

}  // namespace

// A level that Opponent::Level does not know empties opponent_, and the computer then moves by the
// plain iterative search at the engine's own depth.
void Engine::SetOpponentLevel(int level, std::uint64_t seed) {
  if (const OpponentLevel* found = Opponent::Level(level))
    opponent_.emplace(*found, seed);
  else
    opponent_.reset();
}

// Fills the same slot as a ladder level, so each of the two setters replaces what the other chose.
void Engine::SetStrongSearch(std::int32_t nodes) {
  OpponentLevel level;
  level.Name = "strong search";
  level.Depth = 64;
  level.StrongNodes = nodes;
  opponent_.emplace(level, 0);
}

// The opening book is asked before the game record, so its move wins when both know the position.
// With FiftyMove at 46, or RepeatedMove at 2, neither is asked and the caller has to search.
std::optional<MoveContent> Engine::BookMove(const Board& position) const {
  MoveContent move;
  if (BookMayBeUsed(position) &&
      (FindPlayBookMove(move, position, OpeningBook) || FindPlayBookMove(move, position, CurrentGameBook)))
    return move;
  return std::nullopt;
}

// The line, depth and root move count go into locals that are dropped, so the engine's own pvLine,
// PlyDepthReached and RootMovesSearched keep the values of the last computer move.
MoveContent Engine::SearchPosition(Board& position, std::uint8_t depth, std::int32_t& nodes, std::int32_t& quiescence) {
  std::string line;
  std::uint8_t reached = 0, rootMoves = 0;
  return Search::IterativeSearch(*context_, position, depth, nodes, quiescence, line, reached, rootMoves,
                                 CurrentGameBook);
}

// Works on a copy because Regenerate and CheckForMate both write to the board they get. True for
// stalemate as well as for mate.
bool Engine::DeclinesToMove(const Board& position) {
  Board probe(position);
  Regenerate(probe);
  return CheckForMate(probe.WhoseMove, probe);
}

MoveContent Engine::ChooseComputerMove(Board& position) {
  if (const auto book = BookMove(position)) return *book;
  if (opponent_)
    return opponent_->ChooseMove(*context_, position, NodesSearched, NodesQuiessence, pvLine, PlyDepthReached,
                                 RootMovesSearched, CurrentGameBook);
  // The limit can only lower the depth, and 0 means no limit: a depth of 5 with limit 3 searches
  // to 3, with limit 9 still to 5.
  std::uint8_t depth = PlyDepthSearched.load();
  if (const std::uint8_t limit = DepthLimit.load(); limit > 0 && limit < depth) depth = limit;
  MoveContent move = Search::IterativeSearch(*context_, position, depth, NodesSearched, NodesQuiessence, pvLine,
                                             PlyDepthReached, RootMovesSearched, CurrentGameBook);
  // Stopped before any move was searched whole: the first in the static order.
  if (move.MovingPiecePrimary.PieceType == ChessPieceType::None)
    move = *Search::GetSortValidMoves(*context_, position).Positions[0].LastMove;
  return move;
}

ComputerSearch Engine::PrepareComputerMove() {
  ComputerSearch search;
  // The node count starts again from 0 for each move, while the quiescence count carries on from
  // the engine's present value.
  search.result_ = {std::nullopt, 0, NodesQuiessence, PlyDepthReached, RootMovesSearched, pvLine, std::nullopt};
  search.context_ = context_;
  context_->stop = false;  // no search runs on the context now: a stop was for the one before
  ChessBoard.BlackMate = false;
  ChessBoard.WhiteMate = false;
  Regenerate(ChessBoard);
  // Returning here leaves searches_ false and the move empty, so Run hands the result back
  // unchanged and PlayComputerMove plays nothing.
  if (CheckForMate(ChessBoard.WhoseMove, ChessBoard)) return search;
  search.position_ = ChessBoard;
  Regenerate(search.position_);
  if (const auto book = BookMove(search.position_)) {
    search.result_.move = *book;
    return search;
  }
  search.searches_ = true;
  search.record_ = CurrentGameBook;
  search.depth_ = PlyDepthSearched.load();
  if (const std::uint8_t limit = DepthLimit.load(); limit > 0 && limit < search.depth_) search.depth_ = limit;
  // The search gets its own copy of the opponent. The engine's opponent changes only when
  // PlayComputerMove takes over the one in the result.
  search.opponent_ = opponent_;
  if (search.opponent_) search.opponent_->LimitDepth(DepthLimit.load());
  return search;
}

// Must be called on the position the search was prepared from, since the move is played without a
// legality test. The counters and the opponent are taken over even when there is no move.
bool Engine::PlayComputerMove(const ComputerMoveResult& result) {
  NodesSearched = result.nodes;
  NodesQuiessence = result.quiescence;
  PlyDepthReached = result.depthReached;
  RootMovesSearched = result.rootMoves;
  pvLine = result.line;
  if (result.opponent) opponent_ = result.opponent;
  if (!result.move) return false;
  const MoveContent& move = *result.move;
  // Set before the move is made: SaveCurrentGameMove and RecordMove below both read the position
  // before it from here.
  PreviousChessBoard.emplace(ChessBoard);
  // The seed's search promotes to a queen; the strong search may choose another piece.
  const ChessPieceType promotion = move.PawnPromotedTo == ChessPieceType::Rook ||
                                           move.PawnPromotedTo == ChessPieceType::Bishop ||
                                           move.PawnPromotedTo == ChessPieceType::Knight
                                       ? move.PawnPromotedTo
                                       : ChessPieceType::Queen;
  Board::MovePiece(ChessBoard, move.MovingPiecePrimary.SrcPosition, move.MovingPiecePrimary.DstPosition, promotion);
  ChessBoard.LastMove->GeneratePGNString(ChessBoard);
  FileIO::SaveCurrentGameMove(ChessBoard, *PreviousChessBoard, CurrentGameBook, move);
  Regenerate(ChessBoard);
  Evaluation::EvaluateBoardScore(context_->Tables, ChessBoard);
  PieceTakenAdd(*ChessBoard.LastMove);
  // Has to come before MarkCheckOrMate, which writes the mark into the last history entry.
  RecordMove(*ChessBoard.LastMove);
  // A check that also draws (a third repetition) keeps its "+", as the human's move does.
  CheckForMate(ChessBoard.WhoseMove, ChessBoard);
  MarkCheckOrMate();
  return true;
}

void Engine::AiPonderMove() {
  ThinkingScope thinking(Thinking);
  ComputerSearch search = PrepareComputerMove();
  PlayComputerMove(search.Run());
}
