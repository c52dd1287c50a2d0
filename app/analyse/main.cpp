// chess-analyse: reads games from PGN files (or standard input) and writes
// them to standard output annotated: the value after every move, the NAGs of
// inaccuracies, mistakes and blunders with the better line, and a summary.
//
//   chess-analyse [--time-per-move MS] [--depth N] [--threads N] [file.pgn ...]
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AnnotatedPgn.h"
#include "FileIO.h"
#include "GameAnalysis.h"
#include "PgnReader.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  AnalysisLimits limits;
  std::vector<std::string> files;
};

// Ends the process with status 2, so callers need no error path after it.
[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "chess-analyse: " << problem << "\n"
            << "usage: chess-analyse [--time-per-move MS] [--depth N] [--threads N] [file.pgn ...]\n"
            << "  reads standard input when no file (or -) is given; writes the annotated games to standard output\n";
  std::exit(2);
}

// Accepts a text only if the whole of it is a number in the range: "12x" and the empty text are
// refused. A value too large for long comes back from strtol as the largest long and fails the
// range check. The null test has to stay first, since end is not set without a text.
int Number(const std::string& option, const char* text, int low, int high) {
  char* end = nullptr;
  const long value = text != nullptr ? std::strtol(text, &end, 10) : 0;
  if (text == nullptr || *text == '\0' || *end != '\0' || value < low || value > high)
    Usage(option + " wants a number from " + std::to_string(low) + " to " + std::to_string(high));
  return static_cast<int>(value);
}

Options ReadOptions(int argc, char** argv) {
  Options options;
  bool timeGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // Null when the option is the last argument; Number then reports it and does not return, so
    // the skip past the value happens only when there is one.
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (argument == "--time-per-move") {
      options.limits.MillisPerMove = Number(argument, value, 1, 3600000);
      timeGiven = true;
      ++i;
    } else if (argument == "--depth") {
      // The upper limit equals kMaxDepth in SearchAnalyser.cpp, which would cut a larger depth
      // without a word; change the two together.
      options.limits.Depth = Number(argument, value, 1, 12);
      ++i;
    } else if (argument == "--threads") {
      options.limits.Threads = Number(argument, value, 1, 256);
      ++i;
    } else if (argument == "--help" || argument == "-h") {
      Usage("annotates PGN games");
    } else if (argument.size() > 1 && argument[0] == '-') {
      Usage("unknown option " + argument);
    } else {
      options.files.push_back(argument);
    }
  }
  // Without a bound the search would deepen for ever: half a second a position.
  if (!timeGiven && options.limits.Depth == 0) options.limits.MillisPerMove = 500;
  if (options.files.empty()) options.files.push_back("-");
  return options;
}

struct Source {
  std::string name;
  std::string text;
};

// A bar of the positions searched so far, redrawn in place on standard error.
class ProgressBar {
 public:
  // A total of at least 1 keeps the divisions in Step valid when the games hold no moves.
  ProgressBar(long total, int games) : total_(std::max(total, 1L)), games_(games), start_(Clock::now()) {}

  // Called from the worker threads for each position and once more at the end of each game. The
  // lock covers both the counters and the drawing, so that two bars do not mix on the terminal.
  void Step(bool gameDone) {
    std::lock_guard lock(mutex_);
    if (gameDone)
      ++gamesDone_;
    else
      ++done_;
    const int percent = static_cast<int>(done_ * 100 / total_);
    // Redraws only when the whole percentage changes or a game ends: 37 of 80 positions are 46
    // percent and 13 of the 30 marks.
    if (percent == shown_ && !gameDone) return;
    shown_ = percent;
    constexpr int width = 30;
    const int filled = static_cast<int>(done_ * width / total_);
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    char line[160];
    std::snprintf(line, sizeof line, "\r[%s%s] %3d%%  game %d/%d  %.1f s", std::string(filled, '#').c_str(),
                  std::string(width - filled, '.').c_str(), percent, gamesDone_, games_, seconds);
    std::cerr << line << std::flush;
  }

 private:
  std::mutex mutex_;
  long total_;
  long done_ = 0;
  int games_;
  int gamesDone_ = 0;
  // No percentage equals -1, so the first step draws the bar even at 0 percent.
  int shown_ = -1;
  Clock::time_point start_;
};

}  // namespace

// Works in stages: read the sources, parse their games, judge the games in parallel, write the
// texts. A file or game that cannot be read does not stop the others but turns the exit status
// into 1; output that cannot be written gives 2.
int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  // Has to come before the first use of the standard streams, as its effect after input or output
  // is not defined by the standard.
  std::ios::sync_with_stdio(false);

  std::vector<Source> sources;
  bool failed = false;
  for (const std::string& file : options.files) {
    Source source{file == "-" ? "standard input" : file, ""};
    std::string problem;
    if (file == "-") {
      source.text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else if (!FileIO::ReadGameFile(file, source.text, problem)) {
      std::cerr << "chess-analyse: " << problem << "\n";
      failed = true;
      continue;
    }
    sources.push_back(std::move(source));
  }

  // Every game read first: the unreadable ones are told at once, and the bar knows the whole.
  std::vector<PgnGame> games;
  long positions = 0;
  for (const Source& source : sources) {
    PgnReader reader(source.text);
    int count = 0;
    while (auto reading = reader.Next()) {
      // Unreadable games are counted too, so that "no game" below is reported only for a source in
      // which the reader found nothing.
      ++count;
      if (!reading->Game) {
        std::cerr << "chess-analyse: " << source.name << ": " << reading->Problem << "; not analysed\n";
        failed = true;
        continue;
      }
      positions += static_cast<long>(reading->Game->Moves.size());
      games.push_back(std::move(*reading->Game));
    }
    if (count == 0) {
      std::cerr << "chess-analyse: " << source.name << ": no game\n";
      failed = true;
    }
  }

  // Games side by side, one search each; the output keeps their order.
  const int workers = std::min<int>(options.limits.Threads, std::max<int>(1, static_cast<int>(games.size())));
  AnalysisLimits limits = options.limits;
  // The threads are spent on whole games, so each analysis is limited to one.
  limits.Threads = 1;
  // One slot per game, sized before the threads start. Each worker writes just the slots of the
  // indices it drew, so they need no lock, and the order of the input is kept whichever game ends
  // first.
  std::vector<std::string> texts(games.size());
  std::vector<double> seconds(games.size());
  std::atomic<std::size_t> next{0};
  ProgressBar bar(positions, static_cast<int>(games.size()));
  const auto start = Clock::now();
  auto work = [&] {
    auto analyser = MakePositionAnalyser();
    // fetch_add hands each index out once; a worker ends when it draws one past the last game.
    for (std::size_t i; (i = next.fetch_add(1)) < games.size();) {
      const auto begun = Clock::now();
      const GameJudgement judgement = JudgeGame(games[i], *analyser, limits, [&](int, int) { bar.Step(false); });
      bar.Step(true);
      texts[i] = AnnotatedPgn(games[i], judgement);
      seconds[i] = std::chrono::duration<double>(Clock::now() - begun).count();
    }
  };
  std::vector<std::thread> threads;
  // Counts from 1 because this thread is a worker as well: three workers are two new threads and
  // the call below. The joins come before texts and seconds are read.
  for (int t = 1; t < workers; ++t) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();

  for (const std::string& text : texts) std::cout << text;
  // Pushes the buffered text out now, so that a failed write shows in the stream's state, which is
  // tested at the end.
  std::cout.flush();
  const double total = std::chrono::duration<double>(Clock::now() - start).count();
  if (!games.empty()) {
    double sum = 0, longest = 0;
    // Games run side by side, so this sum can exceed the total time; it serves the average per
    // game.
    for (double s : seconds) {
      sum += s;
      longest = std::max(longest, s);
    }
    char line[200];
    std::snprintf(
        line, sizeof line, "\nchess-analyse: %zu game%s, %ld moves in %.1f s; %.2f s per game (the longest %.2f s)\n",
        games.size(), games.size() == 1 ? "" : "s", positions, total, sum / static_cast<double>(games.size()), longest);
    std::cerr << line;
  }
  if (!std::cout) {
    std::cerr << "chess-analyse: the output could not be written\n";
    return 2;
  }
  return failed ? 1 : 0;
}
