// chess-uci: the engine on standard input and output, for chess programs that speak UCI.
#include <cstdlib>
#include <iostream>
#include <string>

#include "UciSession.h"

int main() {
  std::ios::sync_with_stdio(false);
  // Reading a line would flush the output from this thread while the search's
  // thread writes its answer (the tie), which sent "bestmove" twice now and then.
  // Every line the session writes is flushed as it is written.
  std::cin.tie(nullptr);
  UciSession session(std::cout);
  for (std::string line; std::getline(std::cin, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!session.HandleLine(line)) {
      // The search has no stop point: a client that quits does not wait for it.
      std::cout.flush();
      if (session.Searching()) std::_Exit(0);
      break;
    }
  }
  return 0;
}
