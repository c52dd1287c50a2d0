#pragma once

#include <iosfwd>
#include <string>

#include "Board.h"

// The engine's side of the UCI protocol, one command line at a time. Lines it
// does not know are ignored, and nothing a client sends may crash it.
class UciSession {
 public:
  UciSession();

  // Handles one line, writing the answers to out. False once the client said quit.
  bool HandleLine(const std::string& line, std::ostream& out);

 private:
  void SetPosition(const std::string& arguments, std::ostream& out);
  void Go(const std::string& arguments, std::ostream& out);
  void Display(std::ostream& out) const;

  Board board_;  // the current position, its moves generated
};
