/*
 * Runs the computer's move for one position at a time on a worker and collects move, time and node
 * count for a text report. Poll is a small state machine: without a job it starts one, with a
 * running job it returns at once, and with a finished job it stores the result before going on.
 * The number of stored results is also the index of the position in work, so a result must be
 * pushed exactly once per position.
 */
#include "MoveTiming.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "FenCounters.h"

MoveTiming::MoveTiming(std::vector<Position> positions, Budget budget)
    : positions_(std::move(positions)), budget_(budget) {}

std::optional<MoveTiming::Budget> MoveTiming::ParseBudget(std::string_view text) {
  const auto number = [](std::string_view digits, long long low, long long high) -> std::optional<long long> {
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the whole text, so "5x" and an empty string are refused, and both
    // limits are allowed values.
    if (error != std::errc() || end != digits.data() + digits.size() || value < low || value > high)
      return std::nullopt;
    return value;
  };
  Budget budget;
  constexpr std::string_view kStrong = "strong";
  if (text.substr(0, kStrong.size()) == kStrong) {
    budget.strongNodes = 1000000;
    if (text.size() == kStrong.size()) return budget;
    if (text[kStrong.size()] != ':') return std::nullopt;
    // The limits keep the count within 32 bits; "strong:" with nothing after it reaches the parser
    // as an empty string and fails.
    const auto nodes = number(text.substr(kStrong.size() + 1), 1000, 100000000);
    if (!nodes) return std::nullopt;
    budget.strongNodes = static_cast<std::int32_t>(*nodes);
    return budget;
  }
  const auto depth = number(text, 1, 7);
  if (!depth) return std::nullopt;
  budget.depth = static_cast<int>(*depth);
  return budget;
}

std::vector<MoveTiming::Position> MoveTiming::ReadPositions(std::istream& in) {
  std::vector<Position> positions;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto tab = line.find('\t');
    // Without a tab the whole line is the FEN and the name stays empty.
    positions.push_back(
        {EngineFenFromStandard(line.substr(0, tab)), tab == std::string::npos ? "" : line.substr(tab + 1)});
  }
  return positions;
}

bool MoveTiming::Poll() {
  if (job_) {
    if (!job_->IsDone()) return false;
    // The worker writes the time, so it is read only after IsDone has returned true.
    Result result{positions_[results_.size()].name, "", *seconds_};
    if (job_->Result()) {
      result.nodes = job_->Result()->nodes;
      result.depth = job_->Result()->depthReached;
      // The move is played here, after the clock has stopped, because its text is taken from the
      // engine's last move.
      if (engine_->PlayComputerMove(*job_->Result())) result.move = MoveContent(*engine_->LastMove()).ToString();
    }
    if (std::string error = job_->TakeError(); !error.empty()) result.move = error;
    results_.push_back(result);
    job_.reset();
  }
  if (results_.size() == positions_.size()) return true;
  engine_ = std::make_shared<Engine>(positions_[results_.size()].fen);
  engine_->PlyDepthSearched = static_cast<std::uint8_t>(budget_.depth);
  if (budget_.strongNodes > 0) engine_->SetStrongSearch(budget_.strongNodes);
  // The side to move becomes the computer's.
  engine_->HumanPlayer = Opposite(engine_->WhoseMove());
  seconds_ = std::make_shared<double>(0);
  job_ = std::make_shared<EngineThread>();
  // Timed from the mate test and the book on: the whole of the computer's move but its playing.
  const auto start = std::chrono::steady_clock::now();
  job_->search = engine_->PrepareComputerMove();
  // The closure shares ownership of the time, so the worker's write has a valid target even if
  // this object lets go of it. The start is copied in, so thread start-up counts too.
  job_->move = [seconds = seconds_, start](ComputerSearch& search) {
    ComputerMoveResult result = search.Run();
    *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
  };
  job_->Start();
  // Even the last position returns false here; a later call collects it and returns true, as do
  // calls after that.
  return false;
}

std::string MoveTiming::Report() const {
  std::string text;
  char line[256];
  char budget[32];
  if (budget_.strongNodes > 0)
    std::snprintf(budget, sizeof budget, "strong %d", budget_.strongNodes);
  else
    std::snprintf(budget, sizeof budget, "depth %d", budget_.depth);
  std::vector<double> seconds;
  double total = 0;
  // Wider than one result's count, since 22 searches of 100 million nodes would already overflow
  // 32 bits.
  std::int64_t nodes = 0;
  for (const Result& r : results_) {
    if (budget_.strongNodes > 0)
      std::snprintf(line, sizeof line, "%s  %-36s %8.1f ms  %8d nodes  depth %2d  %s\n", budget, r.name.c_str(),
                    r.seconds * 1000, r.nodes, r.depth, r.move.c_str());
    else
      std::snprintf(line, sizeof line, "%s  %-36s %8.1f ms  %s\n", budget, r.name.c_str(), r.seconds * 1000,
                    r.move.c_str());
    text += line;
    seconds.push_back(r.seconds);
    total += r.seconds;
    nodes += r.nodes;
  }
  // Below this point there is at least one time, which the median, the mean and the maximum need.
  if (seconds.empty()) return text;
  std::sort(seconds.begin(), seconds.end());
  std::size_t n = seconds.size();
  // Sorted times 10, 20, 30 and 50 give (20 + 30) / 2 = 25; with three times it is the middle one.
  double median = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
  std::snprintf(line, sizeof line, "%s: %zu moves, median %.1f ms, mean %.1f ms, max %.1f ms", budget, n, median * 1000,
                total / static_cast<double>(n) * 1000, seconds.back() * 1000);
  text += line;
  if (budget_.strongNodes > 0) {
    // 3,000,000 nodes in 2 s are shown as 1500 knps.
    std::snprintf(line, sizeof line, ", %lld nodes in %.3f s, %.0f knps", static_cast<long long>(nodes), total,
                  total > 0 ? static_cast<double>(nodes) / total / 1000 : 0.0);
    text += line;
  }
  return text + "\n";
}
