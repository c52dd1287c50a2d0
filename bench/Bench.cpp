// chess-bench: the computer's move, as the game makes it, from a fixed list of
// positions at depths 3, 5 and 7, and the performance test from the start.
// The engines share one search context on purpose: the hash tables and killers
// carry over from move to move in the list's order, as in a game. The first line is a signature, the
// total nodes at depth 5, which changes only when the search's behaviour does.
//
//   chess-bench [positions file] [quick]   (default: BenchPositions.txt beside the
//                                          source; quick stops after depth 5)

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine.h"
#include "FenValidation.h"
#include "MoveTiming.h"

namespace {

using Clock = std::chrono::steady_clock;

using Position = MoveTiming::Position;

struct DepthResult {
  int depth = 0;
  std::vector<double> seconds;
  std::int64_t nodes = 0;
};

DepthResult Run(const std::vector<Position>& positions, int depth, const std::shared_ptr<SearchContext>& context) {
  DepthResult result{depth, {}, 0};
  for (const Position& position : positions) {
    Engine engine(position.fen, context);
    engine.PlyDepthSearched = static_cast<std::uint8_t>(depth);
    engine.HumanPlayer = Opposite(engine.WhoseMove());
    const auto start = Clock::now();
    engine.AiPonderMove();
    result.seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    result.nodes += static_cast<std::int64_t>(engine.NodesSearched) + engine.NodesQuiessence;
  }
  return result;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : POCKET_BENCH_POSITIONS;
  std::ifstream in(path);
  const std::vector<Position> positions = MoveTiming::ReadPositions(in);
  if (positions.empty()) {
    std::fprintf(stderr, "no positions in %s\n", path.c_str());
    return 1;
  }
  for (const Position& position : positions) {
    Engine engine(position.fen);
    MoveContent unused;
    if (FenProblem(position.fen) || Engine::FindPlayBookMove(unused, engine.GetBoard(), engine.GetOpeningBook())) {
      std::fprintf(stderr, "%s: not a playable position outside the book\n", position.name.c_str());
      return 1;
    }
  }

  // A second argument stops after depth 5 ("quick"), for measuring while working.
  const bool quick = argc > 2 && std::string(argv[2]) == "quick";
  const auto context = std::make_shared<SearchContext>();
  std::vector<DepthResult> results;
  for (int depth : {3, 5, 7})
    if (!quick || depth <= 5) results.push_back(Run(positions, depth, context));

  std::printf("signature %lld (nodes at depth 5 over %zu positions)\n", static_cast<long long>(results[1].nodes),
              positions.size());
  for (const DepthResult& result : results) {
    double total = 0;
    for (double s : result.seconds) total += s;
    std::printf("depth %d: median %.1f ms, max %.1f ms a move; %lld nodes, %.0f nodes/s\n", result.depth,
                Median(result.seconds) * 1000, *std::max_element(result.seconds.begin(), result.seconds.end()) * 1000,
                static_cast<long long>(result.nodes), static_cast<double>(result.nodes) / total);
  }

  if (quick) return 0;
  Engine start(Engine::StartFen, context);
  const Test::PerformanceResult perft = start.RunPerformanceTest();
  std::printf("performance test: %lld positions in 5 plies from the start in %.2f s\n",
              static_cast<long long>(perft.Nodes), std::chrono::duration<double>(perft.TimeSpan).count());
  return 0;
}
