#include "TacticCheck.h"

#include "strong/StrongSearch.h"

namespace tactic_check {
namespace {

// Mates above every centipawn score, the shorter higher; a mate in one move
// more is a full margin below, so two mates are never a unique solution.
int Comparable(const strong::SearchScore& score) {
  if (!score.mate) return score.value;
  constexpr int kMate = 100000;
  return score.value > 0 ? kMate - kMarginCentipawns * score.value : -kMate - kMarginCentipawns * score.value;
}

}  // namespace

std::string Check(strong::StrongSearch& search, const Tactic& tactic, int margin) {
  for (std::size_t ply = 0; ply < tactic.line.size(); ply += 2) {
    const std::vector<std::string> before(tactic.line.begin(), tactic.line.begin() + static_cast<long>(ply));
    std::string problem;
    if (!search.SetPosition(tactic.fen, strong::StrongSearch::Dialect::Standard, before, &problem))
      return "position refused: " + problem;
    search.ClearHash();
    strong::SearchLimits limits;
    limits.depth = kDepth;
    limits.multiPV = 2;
    const strong::SearchResult result = search.Search(limits);
    const std::string& expected = tactic.line[ply];
    const std::string at = "move " + std::to_string(ply / 2 + 1) + " (" + expected + ")";
    if (result.lines.empty() || result.lines[0].pv.empty()) return at + ": no search result";
    if (result.lines[0].pv[0] != expected) return at + ": the search prefers " + result.lines[0].pv[0];
    if (result.lines.size() < 2) continue;  // the only legal move
    const int ahead = Comparable(result.lines[0].score) - Comparable(result.lines[1].score);
    if (ahead < margin)
      return at + ": " + result.lines[1].pv[0] + " is nearly as good (" + std::to_string(ahead) + " cp)";
  }
  return {};
}

}  // namespace tactic_check
