#include "MoveTiming.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "FenCounters.h"

MoveTiming::MoveTiming(std::vector<Position> positions, int depth) : positions_(std::move(positions)), depth_(depth) {}

std::vector<MoveTiming::Position> MoveTiming::ReadPositions(std::istream& in) {
  std::vector<Position> positions;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto tab = line.find('\t');
    positions.push_back(
        {EngineFenFromStandard(line.substr(0, tab)), tab == std::string::npos ? "" : line.substr(tab + 1)});
  }
  return positions;
}

bool MoveTiming::Poll() {
  if (job_) {
    if (!job_->IsDone()) return false;
    std::string move;
    if (job_->Result() && engine_->PlayComputerMove(*job_->Result()))
      move = MoveContent(*engine_->LastMove()).ToString();
    if (std::string error = job_->TakeError(); !error.empty()) move = error;
    results_.push_back({positions_[results_.size()].name, move, *seconds_});
    job_.reset();
  }
  if (results_.size() == positions_.size()) return true;
  engine_ = std::make_shared<Engine>(positions_[results_.size()].fen);
  engine_->PlyDepthSearched = static_cast<std::uint8_t>(depth_);
  engine_->HumanPlayer = Opposite(engine_->WhoseMove());
  seconds_ = std::make_shared<double>(0);
  job_ = std::make_shared<EngineThread>();
  // Timed from the mate test and the book on: the whole of the computer's move but its playing.
  const auto start = std::chrono::steady_clock::now();
  job_->search = engine_->PrepareComputerMove();
  job_->move = [seconds = seconds_, start](ComputerSearch& search) {
    ComputerMoveResult result = search.Run();
    *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
  };
  job_->Start();
  return false;
}

std::string MoveTiming::Report() const {
  std::string text;
  char line[256];
  std::vector<double> seconds;
  double total = 0;
  for (const Result& r : results_) {
    std::snprintf(line, sizeof line, "depth %d  %-36s %8.1f ms  %s\n", depth_, r.name.c_str(), r.seconds * 1000,
                  r.move.c_str());
    text += line;
    seconds.push_back(r.seconds);
    total += r.seconds;
  }
  if (seconds.empty()) return text;
  std::sort(seconds.begin(), seconds.end());
  std::size_t n = seconds.size();
  double median = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
  std::snprintf(line, sizeof line, "depth %d: %zu moves, median %.1f ms, mean %.1f ms, max %.1f ms\n", depth_, n,
                median * 1000, total / static_cast<double>(n) * 1000, seconds.back() * 1000);
  text += line;
  return text;
}
