// The session's search: which move a `go` gets, how deep it looks within the
// client's bounds, and what the client is told meanwhile.
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "LegalMoves.h"
#include "Search.h"
#include "SearchContext.h"
#include "SearchInfo.h"
#include "UciSession.h"

namespace {

using Clock = std::chrono::steady_clock;

// A move the search chose, with what the client is told about it.
struct Choice {
  MoveContent move;
  int depth = 0;
  std::int32_t score = 0;
  bool scored = false;  // the value and line are the search's for this move
  Search::PrincipalVariation line;
  std::int32_t selDepth = 0;
};

bool HasMove(const MoveContent& move) { return move.MovingPiecePrimary.PieceType != ChessPieceType::None; }

CoordinateMove Coordinate(const Board& root, const MoveContent& move) {
  const std::uint8_t src = move.MovingPiecePrimary.SrcPosition, dst = move.MovingPiecePrimary.DstPosition;
  return {src, dst, IsPromotion(root, src, dst) ? ChessPieceType::Queen : ChessPieceType::None};
}

// The move the context's last pass chose, taken with its value and line.
Choice FromContext(const SearchContext& context, const MoveContent& move, int depth) {
  return {move, depth, context.BestScore, true, context.PrincipalLine, context.SelDepth};
}

}  // namespace

void UciSession::StartClock(Clock::time_point from) {
  if (engine_->GetOpponentLevel()) return;  // a level's effort is its own: no clock cuts it short
  const std::optional<TimeBudget> budget = MoveBudget(limits_, engine_->WhoseMove());
  if (!budget) return;
  softDeadline_ = from + std::chrono::milliseconds(budget->soft);
  hardDeadline_ = from + std::chrono::milliseconds(budget->hard);
}

bool UciSession::SoftTimeUp() const {
  std::lock_guard lock(searchMutex_);
  return softDeadline_ && Clock::now() >= *softDeadline_;
}

void UciSession::PonderHit() {
  {
    std::lock_guard lock(searchMutex_);
    if (!searching_ || !pondering_) return;
    pondering_ = false;
    strongPondering_ = false;
    StartClock(Clock::now());
  }
  searchChanged_.notify_all();
}

void UciSession::Watch() {
  SearchContext& context = engine_->Context();
  std::unique_lock lock(searchMutex_);
  while (!finished_) {
    if (hardDeadline_ && Clock::now() >= *hardDeadline_) {
      context.stop = true;
      return;
    }
    if (hardDeadline_)
      searchChanged_.wait_until(lock, *hardDeadline_);
    else
      searchChanged_.wait(lock);
  }
}

void UciSession::WaitWhileUnbounded() {
  std::unique_lock lock(searchMutex_);
  searchChanged_.wait(lock, [this] { return stopRequested_ || (!limits_.infinite && !pondering_); });
}

void UciSession::Search(const GoLimits& limits) {
  Engine& engine = *engine_;
  SearchContext& context = engine.Context();
  const auto start = Clock::now();
  Board root(engine.GetBoard());  // the position stays as the client set it
  root.BlackMate = false;
  root.WhiteMate = false;
  Engine::Regenerate(root);
  const std::vector<CoordinateMove> legal = LegalMoves(root);
  const bool unbounded = limits.infinite || limits.ponder;
  std::int32_t nodes = 0, quiescence = 0;  // over every depth of this answer
  std::string info;
  std::optional<Choice> choice;

  // A pass of the search as the game makes it, at one depth, on its own copy.
  const auto pass = [&](int depth) {
    Board position(root);
    Engine::Regenerate(position);
    return engine.SearchPosition(position, static_cast<std::uint8_t>(depth), nodes, quiescence);
  };
  // Tells the client about a depth's choice.
  const auto report = [&](const Choice& c) {
    std::vector<CoordinateMove> line = LegalLine(root, c.line);
    const CoordinateMove first = Coordinate(root, c.move);
    if (!c.scored || line.empty() || !(line.front() == first)) line = {first};
    const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    const long long total =
        static_cast<long long>(static_cast<std::uint32_t>(nodes)) + static_cast<std::uint32_t>(quiescence);
    const bool mate = std::abs(c.score) >= Search::MateScore;
    const std::string score =
        c.scored ? " score " + ScoreText(c.score, root, line, c.depth) + (showWdl_ ? WdlText(mate, c.score) : "") : "";
    Write("info depth " + std::to_string(c.depth) + " seldepth " + std::to_string(std::max(c.selDepth, c.depth)) +
          score + " nodes " + std::to_string(total) + " nps " + std::to_string(total * 1000 / std::max(ms, 1LL)) +
          " time " + std::to_string(ms) + " hashfull " + std::to_string(context.Tables.Permille()) + " pv " +
          LineText(line) + "\n");
  };

  if (!legal.empty()) {
    // A drawn position the engine would decline to play on; clients
    // adjudicate draws themselves, so it still gets a searched move.
    const bool drawn = Engine::DeclinesToMove(root);
    const int deepest = std::clamp(limits.depth.value_or(limits.infinite ? MaxDepth : depth_), MinDepth, MaxDepth);
    std::optional<MoveContent> book;
    if (!drawn) book = engine.BookMove(root);

    if (legal.size() == 1) {
      info = "info string forced move\n";
      choice = Choice{*Search::GetSortValidMoves(context, root).Positions[0].LastMove, 0, 0, false, {}, 0};
    } else if (book) {
      info = "info string book move\n";
      choice = Choice{*book, 0, 0, false, {}, 0};
    } else if (!drawn && engine.GetOpponentLevel()) {
      // The level's own choice, which may be another than the search's best.
      Board position(root);
      Engine::Regenerate(position);
      engine.NodesSearched = 0;
      const std::int32_t quiescenceBefore = engine.NodesQuiessence;
      context.PrincipalLine.Clear();
      const MoveContent move = engine.ChooseComputerMove(position);
      nodes = engine.NodesSearched;
      quiescence = engine.NodesQuiessence - quiescenceBefore;
      choice = FromContext(context, move, engine.GetOpponentLevel()->Depth);
      const Search::PrincipalVariation& line = context.PrincipalLine;
      choice->scored = !line.Empty() && line[0].SrcPosition == move.MovingPiecePrimary.SrcPosition &&
                       line[0].DstPosition == move.MovingPiecePrimary.DstPosition;
      report(*choice);
    } else if (!limits.Deepens()) {
      // One pass at the depth, as the game searches.
      const MoveContent move = pass(deepest);
      if (HasMove(move)) {
        choice = FromContext(context, move, deepest);
        report(*choice);
      }
    } else {
      for (int depth = MinDepth; depth <= deepest; ++depth) {
        if (depth > MinDepth && SoftTimeUp()) break;
        const MoveContent move = pass(depth);
        if (context.Stopped()) {
          // The depth under way counts only when no depth has finished.
          if (!choice && HasMove(move)) {
            choice = FromContext(context, move, depth);
            report(*choice);
          }
          break;
        }
        choice = FromContext(context, move, depth);
        report(*choice);
        if (choice->score >= Search::MateScore) break;  // no deeper search finds a shorter mate
        if (limits.nodes && static_cast<long long>(nodes) + quiescence >= *limits.nodes) break;
      }
    }
    if (!choice) {
      // Stopped before any root move was searched whole: the best by the
      // static order of the root moves.
      Board position(root);
      Engine::Regenerate(position);
      Board first = Search::GetSortValidMoves(context, position).Positions[0];
      Choice fallback{*first.LastMove, 0, -first.Score, true, {}, 0};
      fallback.line.Assign(first.LastMove->MovingPiecePrimary.SrcPosition,
                           first.LastMove->MovingPiecePrimary.DstPosition, "", {});
      choice = fallback;
      report(*choice);
    }
    if (!info.empty()) Write(info);
  }
  if (unbounded) WaitWhileUnbounded();

  Answer(choice ? "bestmove " + ToCoordinate(Coordinate(root, choice->move)) + "\n" : "bestmove (none)\n");
}

void UciSession::Answer(const std::string& bestmove) {
  {
    std::lock_guard lock(searchMutex_);
    finished_ = true;
  }
  searchChanged_.notify_all();
  Write(bestmove);
  std::lock_guard lock(searchMutex_);
  searching_ = false;
}
