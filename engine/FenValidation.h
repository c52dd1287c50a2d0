#pragma once

#include <optional>
#include <string>

// Checks a FEN text from outside (a protocol line, the stored game) before the
// lenient board reader sees it: the text must give a position the engine can
// play from. Returns why it cannot, or nothing when it can. Accepts four to six
// fields; the counters, when present, must be decimal numbers.
std::optional<std::string> FenProblem(const std::string& fen);
