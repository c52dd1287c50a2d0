// chess-move-bench: the computer's move at the hard level (depth 5) from the
// positions of BenchPositions.txt, each searched on the game's worker thread
// as the browser build's bench page (index.html?bench) does, so that the two
// figures compare the same work.
//
//   chess-move-bench [depth] [positions file]     (default 5 and BenchPositions.txt)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "MoveTiming.h"
#include "ThreadedJob.h"

int main(int argc, char** argv) {
  const int depth = argc > 1 ? std::atoi(argv[1]) : 5;
  const char* path = argc > 2 ? argv[2] : POCKET_BENCH_POSITIONS;
  std::ifstream in(path);
  auto positions = MoveTiming::ReadPositions(in);
  if (positions.empty() || depth < 1 || depth > 7) {
    std::fprintf(stderr, "usage: chess-move-bench [depth 1-7] [positions file]; no positions in %s?\n", path);
    return 1;
  }
  MoveTiming timing(std::move(positions), depth);
  while (!timing.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ThreadedJob::WaitForLast();
  std::fputs(timing.Report().c_str(), stdout);
  return 0;
}
