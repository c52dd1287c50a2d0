// The strong search's speed: the same positions searched to the same node
// count, one after another from fresh tables, so that a native build and a
// browser (WebAssembly) build of this file compare at equal work; then perft 5
// from the start.
//   chess-strong-bench [nodes a position, default 1000000]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "strong/Position.h"
#include "strong/StandardPerft.h"
#include "strong/StrongSearch.h"

int main(int argc, char** argv) {
  const std::uint64_t nodes = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
  const char* positions[] = {
      "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP1B1PPP/R2QKB1R w KQ - 0 8",
      "r2q1rk1/pp1b1ppp/2n1pn2/3p4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 11",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "r1bqk2r/pp2bppp/2n2n2/2pp4/3P4/2PBPN2/PP3PPP/RNBQK2R w KQkq - 0 7",
  };
  double total = 0;
  std::uint64_t searched = 0;
  for (const char* fen : positions) {
    strong::StrongSearch search(16);
    search.SetPosition(fen, strong::StrongSearch::Dialect::Standard);
    strong::SearchLimits limits;
    limits.nodes = nodes;
    const auto start = std::chrono::steady_clock::now();
    const strong::SearchResult r = search.Search(limits);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    total += s;
    searched += r.nodes;
    std::printf("%-70s depth %2d  %8llu nodes  %7.3f s  %6.0f knps  %s\n", fen, r.depth,
                static_cast<unsigned long long>(r.nodes), s, static_cast<double>(r.nodes) / s / 1000,
                r.bestMove.c_str());
  }
  std::printf("search: %llu nodes in %.3f s, %.0f knps\n", static_cast<unsigned long long>(searched), total,
              static_cast<double>(searched) / total / 1000);
  strong::Position start;
  const auto begin = std::chrono::steady_clock::now();
  const std::uint64_t leaves = strong::Perft(start, 5);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::printf("perft 5: %llu leaves in %.3f s\n", static_cast<unsigned long long>(leaves), s);
}
