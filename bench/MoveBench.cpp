// chess-move-bench: the computer's move from the positions of
// BenchPositions.txt, each searched on the game's worker thread as the browser
// build's bench page (index.html?bench) does, so that the two figures compare
// the same work: the game's search at a depth (default 5), or the strong search
// to a node count ("strong", a million nodes; "strong:N").
//
//   chess-move-bench [depth | strong | strong:N] [positions file]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "MoveTiming.h"
#include "ThreadedJob.h"

int main(int argc, char** argv) {
  const auto budget = MoveTiming::ParseBudget(argc > 1 ? argv[1] : "5");
  const char* path = argc > 2 ? argv[2] : POCKET_BENCH_POSITIONS;
  std::ifstream in(path);
  auto positions = MoveTiming::ReadPositions(in);
  if (positions.empty() || !budget) {
    std::fprintf(stderr,
                 "usage: chess-move-bench [depth 1-7 | strong | strong:NODES] [positions file]; no positions in %s?\n",
                 path);
    return 1;
  }
  MoveTiming timing(std::move(positions), *budget);
  while (!timing.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ThreadedJob::WaitForLast();
  std::fputs(timing.Report().c_str(), stdout);
  return 0;
}
