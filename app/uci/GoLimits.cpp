#include "GoLimits.h"

#include <algorithm>
#include <exception>

namespace {

std::optional<std::int64_t> Count(const std::string& text) {
  try {
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// The time an answer takes to reach the client, and what a move may overrun
// the budget by while the search unwinds.
constexpr std::int64_t kLatencyMs = 10;
// Moves still to come when the clock does not say: a sudden-death clock then
// shrinks by a fortieth or so a move and lasts well past move 40.
constexpr std::int64_t kMovesToGo = 40;

}  // namespace

GoLimits GoLimits::Parse(const std::vector<std::string>& words) {
  GoLimits limits;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "infinite") {
      limits.infinite = true;
      continue;
    }
    if (word == "ponder") {
      limits.ponder = true;
      continue;
    }
    if (word == "searchmoves") {
      // Every word after it that reads as a move, up to the next keyword.
      while (i + 1 < words.size() && words[i + 1].size() >= 4 && words[i + 1].size() <= 5 && words[i + 1][0] >= 'a' &&
             words[i + 1][0] <= 'h' && words[i + 1][1] >= '1' && words[i + 1][1] <= '8')
        limits.searchMoves.push_back(words[++i]);
      continue;
    }
    if (i + 1 >= words.size()) break;
    const auto value = Count(words[i + 1]);
    if (!value) continue;
    std::optional<std::int64_t>* field = word == "movetime"    ? &limits.moveTime
                                         : word == "wtime"     ? &limits.whiteTime
                                         : word == "btime"     ? &limits.blackTime
                                         : word == "winc"      ? &limits.whiteIncrement
                                         : word == "binc"      ? &limits.blackIncrement
                                         : word == "movestogo" ? &limits.movesToGo
                                         : word == "nodes"     ? &limits.nodes
                                                               : nullptr;
    if (field != nullptr) {
      *field = std::max<std::int64_t>(*value, 0);
      ++i;
    } else if (word == "depth") {
      limits.depth = static_cast<int>(std::clamp<std::int64_t>(*value, -1000, 1000));
      ++i;
    } else if (word == "mate") {
      limits.mate = static_cast<int>(std::clamp<std::int64_t>(*value, 0, 1000));
      ++i;
    }
  }
  return limits;
}

std::optional<TimeBudget> MoveBudget(const GoLimits& limits, ChessPieceColor side) {
  const bool white = side == ChessPieceColor::White;
  const auto& clock = white ? limits.whiteTime : limits.blackTime;
  std::optional<TimeBudget> budget;
  if (clock) {
    const std::int64_t increment = (white ? limits.whiteIncrement : limits.blackIncrement).value_or(0);
    const std::int64_t movesToGo = std::clamp<std::int64_t>(limits.movesToGo.value_or(kMovesToGo), 1, kMovesToGo);
    const std::int64_t reserve = 3 * kLatencyMs + *clock / 20;
    const std::int64_t usable = std::max<std::int64_t>(*clock - reserve, 0);
    const std::int64_t target = std::min(usable / movesToGo + increment * 3 / 4, usable / 2);
    // A deeper search takes several times the last: one begun after half the
    // target would rarely end in time.
    budget = TimeBudget{target / 2, std::min(2 * target, usable / 2)};
  }
  if (limits.moveTime) {
    const std::int64_t hard = std::max<std::int64_t>(*limits.moveTime - kLatencyMs, 0);
    if (!budget || hard < budget->hard) budget = TimeBudget{hard, hard};
  }
  return budget;
}
