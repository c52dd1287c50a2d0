#include "FenCounters.h"

#include <algorithm>
#include <vector>

#include "TextFields.h"

namespace {

template <typename Convert>
std::string WithFifthField(const std::string& fen, Convert convert) {
  std::vector<std::string> fields = SplitOnSpaces(fen);
  if (fields.size() < 5) return fen;
  unsigned long value = 0;
  for (char c : fields[4])
    if (c >= '0' && c <= '9') value = std::min(value * 10 + static_cast<unsigned long>(c - '0'), 100000UL);
  fields[4] = std::to_string(convert(value));
  std::string text;
  for (const std::string& field : fields) {
    if (!text.empty()) text += ' ';
    text += field;
  }
  return text;
}

}  // namespace

std::string EngineFenFromStandard(const std::string& standardFen) {
  return WithFifthField(standardFen, [](unsigned long halfMoves) { return std::min(halfMoves / 2, 255UL); });
}

std::string StandardFenFromEngine(const std::string& engineFen) {
  return WithFifthField(engineFen, [](unsigned long fullMoves) { return fullMoves * 2; });
}
