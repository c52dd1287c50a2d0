// chess-ladder-bench: the computer's move at each ladder level, as the game
// makes it, from the positions of BenchPositions.txt with a few seeds each (a
// level's weaker choices take their own paths). Prints each level's median
// and longest move. Each pass over the positions starts from empty hash
// tables and killers, which then carry over from move to move, as in a game.
//
//   chess-ladder-bench [seeds] [positions file]   (default 3 and BenchPositions.txt)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine.h"
#include "MoveTiming.h"
#include "SearchContext.h"

int main(int argc, char** argv) {
  const int seeds = argc > 1 ? std::atoi(argv[1]) : 3;
  const char* path = argc > 2 ? argv[2] : POCKET_BENCH_POSITIONS;
  std::ifstream in(path);
  const std::vector<MoveTiming::Position> positions = MoveTiming::ReadPositions(in);
  if (positions.empty() || seeds < 1) {
    std::fprintf(stderr, "usage: chess-ladder-bench [seeds] [positions file]; no positions in %s?\n", path);
    return 1;
  }

  {
    // The first search of a process pages in the hash tables: not a level's time.
    Engine warmUp(positions[0].fen);
    warmUp.HumanPlayer = Opposite(warmUp.WhoseMove());
    warmUp.AiPonderMove();
  }
  std::printf("level  name       Elo  depth  moves  median ms  max ms\n");
  for (const OpponentLevel& level : Opponent::Levels()) {
    std::vector<double> ms;
    for (int seed = 1; seed <= seeds; ++seed) {
      const auto context = std::make_shared<SearchContext>();
      for (const MoveTiming::Position& position : positions) {
        Engine engine(position.fen, context);
        engine.HumanPlayer = Opposite(engine.WhoseMove());
        engine.SetOpponentLevel(level.Number, static_cast<std::uint64_t>(seed));
        const auto start = std::chrono::steady_clock::now();
        engine.AiPonderMove();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
    }
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    std::printf("%5d  %-9s %4d  %5d  %5zu  %9.1f  %6.1f\n", level.Number, level.Name, level.Rating, level.Depth, n,
                median, ms.back());
  }
  return 0;
}
