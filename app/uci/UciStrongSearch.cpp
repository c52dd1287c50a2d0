// The session's strong search: a `go` turned into the search's limits, each
// finished depth told as UCI info lines, and the answer with its ponder move.
#include <algorithm>
#include <chrono>

#include "SearchInfo.h"
#include "UciSession.h"
#include "strong/Position.h"

namespace {

std::string ScoreWords(const strong::SearchScore& score, bool showWdl) {
  return (score.mate ? "mate " : "cp ") + std::to_string(score.value) +
         (showWdl ? WdlText(score.mate, score.value) : "");
}

std::string Words(const std::vector<std::string>& moves) {
  std::string text;
  for (const std::string& m : moves) text += (text.empty() ? "" : " ") + m;
  return text;
}

}  // namespace

bool UciSession::StrongPlays() const {
  const OpponentLevel* level = engine_->GetOpponentLevel();
  return level == nullptr || level->StrongNodes > 0;
}

void UciSession::SearchStrong(const GoLimits& limits) {
  Engine& engine = *engine_;
  const bool whiteToMove = strong_->CurrentPosition().SideToMove() == strong::White;
  strong::SearchLimits search;
  const bool bounded = limits.Deepens() || limits.depth;
  search.depth = limits.depth ? std::clamp(*limits.depth, 1, strong::SearchLimits::MaxDepth) : bounded ? 0 : depth_;
  search.nodes = limits.nodes ? static_cast<std::uint64_t>(*limits.nodes) : 0;
  search.moveTimeMs = limits.moveTime.value_or(0);
  const auto& clock = whiteToMove ? limits.whiteTime : limits.blackTime;
  if (clock) {
    search.timeLeftMs = *clock;
    search.incrementMs = (whiteToMove ? limits.whiteIncrement : limits.blackIncrement).value_or(0);
    search.movesToGo = static_cast<int>(limits.movesToGo.value_or(0));
  }
  search.moveOverheadMs = moveOverhead_;
  search.mate = limits.mate.value_or(0);
  search.infinite = limits.infinite;
  search.multiPV = multiPV_;
  search.searchMoves = limits.searchMoves;
  search.stop = &strongStop_;
  if (const OpponentLevel* level = engine.GetOpponentLevel()) {
    // A level's effort is its node budget: a move time does not cut it, a clock still may.
    const auto budget = static_cast<std::uint64_t>(level->StrongNodes);
    search.nodes = search.nodes ? std::min(search.nodes, budget) : budget;
    search.moveTimeMs = 0;
    if (!limits.depth) search.depth = 0;
  }
  if (limits.ponder) search.pondering = &strongPondering_;

  // The book's move where the position is in it (and no root moves were named).
  Board root(engine.GetBoard());
  root.BlackMate = false;
  root.WhiteMate = false;
  Engine::Regenerate(root);
  if (ownBook_ && limits.searchMoves.empty() && !limits.infinite && !limits.ponder && !Engine::DeclinesToMove(root)) {
    if (const std::optional<MoveContent> book = engine.BookMove(root)) {
      const std::uint8_t src = book->MovingPiecePrimary.SrcPosition, dst = book->MovingPiecePrimary.DstPosition;
      const CoordinateMove move{src, dst, IsPromotion(root, src, dst) ? ChessPieceType::Queen : ChessPieceType::None};
      Write("info string book move\n");
      return Answer("bestmove " + ToCoordinate(move) + "\n");
    }
  }

  std::string reported;  // the first move of the last line told
  const strong::SearchResult result = strong_->Search(search, [this, &reported](const strong::SearchInfo& info) {
    if (!info.lines.empty() && !info.lines[0].pv.empty()) reported = info.lines[0].pv.front();
    std::string text;
    const std::int64_t ms = std::max<std::int64_t>(info.timeMs, 1);
    for (std::size_t i = 0; i < info.lines.size(); ++i) {
      text += "info depth " + std::to_string(info.depth) + " seldepth " + std::to_string(info.selDepth) + " multipv " +
              std::to_string(i + 1) + " score " + ScoreWords(info.lines[i].score, showWdl_) + " nodes " +
              std::to_string(info.nodes) + " nps " +
              std::to_string(info.nodes * 1000 / static_cast<std::uint64_t>(ms)) + " time " +
              std::to_string(info.timeMs) + " hashfull " + std::to_string(info.hashfull) + " pv " +
              Words(info.lines[i].pv) + "\n";
    }
    Write(text);
  });
  if (result.bestMove == "0000") return Answer("bestmove (none)\n");
  if (result.bestMove != reported) {
    // A better move found by a depth cut short (or no depth finished under a
    // tiny node bound): its line is told before it is played.
    const std::int64_t ms = std::max<std::int64_t>(result.timeMs, 1);
    Write("info depth " + std::to_string(result.depth) + " seldepth " + std::to_string(result.selDepth) + " score " +
          ScoreWords(result.score, showWdl_) + " nodes " + std::to_string(result.nodes) + " nps " +
          std::to_string(result.nodes * 1000 / static_cast<std::uint64_t>(ms)) + " time " +
          std::to_string(result.timeMs) + " hashfull " + std::to_string(result.hashfull) + " pv " +
          (result.pv.empty() ? result.bestMove : Words(result.pv)) + "\n");
  }
  Answer("bestmove " + result.bestMove + (result.ponderMove.empty() ? "" : " ponder " + result.ponderMove) + "\n");
}
