// chess-uci: the engine on standard input and output, for chess programs that speak UCI.
#include <iostream>
#include <string>

#include "UciSession.h"

int main() {
  std::ios::sync_with_stdio(false);
  UciSession session;
  for (std::string line; std::getline(std::cin, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!session.HandleLine(line, std::cout)) break;
  }
  return 0;
}
