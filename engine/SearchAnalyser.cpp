// The position analyser on the full-strength search.
#include "LegalMoves.h"
#include "PieceValidMoves.h"
#include "PositionAnalysis.h"
#include "strong/StrongSearch.h"

namespace {

class StrongAnalyser final : public PositionAnalyser {
 public:
  StrongAnalyser() : search_(32) {}

  PositionAnalysis Analyse(const Board& position, const AnalysisLimits& limits) override {
    Board root(position);
    // Move generation changes the board it is given, so it runs on a copy of the caller's const
    // position.
    PieceValidMoves::GenerateValidMoves(root);
    PositionAnalysis result;
    // With no legal move the game is over: in check the side to move is mated, otherwise it is
    // stalemate and scores 0. Depth and Line keep their defaults, and no search is started.
    if (LegalMoves(root).empty()) {
      const bool inCheck = root.WhoseMove == ChessPieceColor::White ? root.WhiteCheck : root.BlackCheck;
      result.Score = inCheck ? PositionScore::Mated() : PositionScore::Pawns(0);
      return result;
    }
    if (!search_.SetPosition(root)) return result;
    strong::SearchLimits bounds;
    bounds.depth = limits.Depth;
    bounds.moveTimeMs = limits.MillisPerMove;
    const strong::SearchResult found = search_.Search(bounds);
    result.Score =
        found.score.mate ? PositionScore::MateIn(found.score.value) : PositionScore::Pawns(found.score.value);
    result.Depth = found.depth;
    // Stops at the first text that does not parse, so that Line stays an unbroken run of moves
    // from the root.
    for (const std::string& text : found.pv) {
      const auto move = ParseCoordinate(text);
      if (!move) break;
      result.Line.push_back(*move);
    }
    // An empty line falls back to the best move alone, if that parses.
    if (result.Line.empty())
      if (const auto best = ParseCoordinate(found.bestMove)) result.Line.push_back(*best);
    return result;
  }

  void Stop() override { search_.Stop(); }

 private:
  strong::StrongSearch search_;
};

}  // namespace

std::unique_ptr<PositionAnalyser> MakePositionAnalyser() { return std::make_unique<StrongAnalyser>(); }
