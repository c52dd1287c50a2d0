/*
 * Rewrites the fifth field of a FEN text between half-moves and full moves; both directions share
 * WithFifthField, which takes the conversion as a function pointer.
 */
#include "FenCounters.h"

#include <algorithm>
#include <vector>

#include "TextFields.h"

namespace {

// The field's digits, other characters skipped; large enough for any counter.
unsigned long CounterValue(const std::string& field) {
  // The cap is applied at every digit, so a long field cannot overflow. A field without digits
  // gives 0.
  unsigned long value = 0;
  for (char c : field)
    if (c >= '0' && c <= '9') value = std::min(value * 10 + static_cast<unsigned long>(c - '0'), 100000UL);
  return value;
}

std::string StandardCounterFromEngine(const std::string& fullMoves) {
  return std::to_string(CounterValue(fullMoves) * 2);
}

std::string WithFifthField(const std::string& fen, std::string (*convert)(const std::string&)) {
  std::vector<std::string> fields = SplitOnSpaces(fen);
  if (fields.size() < 5) return fen;
  fields[4] = convert(fields[4]);
  std::string text;
  for (const std::string& field : fields) {
    if (!text.empty()) text += ' ';
    text += field;
  }
  return text;
}

}  // namespace

std::string EngineCounterFromStandard(const std::string& halfMoveClock) {
  // Halving rounds down: 7 becomes 3, which converts back to 6. 600 gives 300 and is held at 255.
  return std::to_string(std::min(CounterValue(halfMoveClock) / 2, 255UL));
}

std::string EngineFenFromStandard(const std::string& standardFen) {
  return WithFifthField(standardFen, EngineCounterFromStandard);
}

std::string StandardFenFromEngine(const std::string& engineFen) {
  return WithFifthField(engineFen, StandardCounterFromEngine);
}
