#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Engine.h"
#include "GoLimits.h"
#include "strong/StrongSearch.h"

// The engine's side of the UCI protocol, one command line at a time. Lines it
// does not know are ignored, and nothing a client sends may crash it.
//
// `go` searches a copy of the position on a worker thread, so that input keeps
// being read: `isready` is answered at once, `stop` ends the search within
// milliseconds, `ponderhit` starts the clock of a ponder search, and commands
// that change the engine first wait for the search to end (ending an infinite
// or ponder search). A clock thread stops a search whose time is up. Output
// lines of all threads go to `out` whole, under a lock.
class UciSession {
 public:
  explicit UciSession(std::ostream& out);
  ~UciSession();  // waits for a running search, releasing an infinite one
  UciSession(const UciSession&) = delete;
  UciSession& operator=(const UciSession&) = delete;

  // Handles one line. False once the client said quit (the caller then ends;
  // a search still running is abandoned).
  bool HandleLine(const std::string& line);
  bool Searching() const;
  // Blocks until a running search has answered (releasing an infinite one).
  void WaitForSearch();

 private:
  // The seed's search: its killer table has 20 columns, and depth 0 would wrap below zero.
  static constexpr int MinDepth = 1, MaxDepth = 7;
  static constexpr int MaxMultiPV = 5;

  void Write(const std::string& lines);
  void NewGame();
  // A new engine for the position, without its book until a search needs it.
  void StartEngine(const Board& position, std::shared_ptr<SearchContext> context);
  void SetPosition(const std::vector<std::string>& words);
  void SetOption(const std::vector<std::string>& words);
  void Go(const std::vector<std::string>& words);
  void Perft(int depth);
  void Display();
  void Eval();
  // The worker: answers the position engine_ held when `go` came.
  void Search(const GoLimits& limits);
  // The worker of the strong search (no level, or one of the levels it plays).
  void SearchStrong(const GoLimits& limits);
  bool StrongPlays() const;
  // Writes the answer, then lets the next command in.
  void Answer(const std::string& bestmove);
  // The clock: stops the search once its hard deadline passes.
  void Watch();
  void JoinSearch();
  void Stop();           // ends the search at once, with the best move so far
  void ReleaseAnswer();  // ends an infinite or ponder search; a bounded one runs on
  void PonderHit();
  void StartClock(std::chrono::steady_clock::time_point from);  // under searchMutex_
  bool SoftTimeUp() const;
  // Blocks while an infinite or ponder search has nothing more to do.
  void WaitWhileUnbounded();

  std::ostream& out_;
  std::mutex outMutex_;

  std::unique_ptr<Engine> engine_;
  std::vector<std::string> base_;   // "startpos" or "fen" and the fields the game started from
  std::vector<std::string> moves_;  // the moves played on engine_ since base_
  bool ownBook_ = true;
  int depth_ = 10;  // a `go` without any bound: the strong search this deep
  // Why the last `position` was refused: then there is no position to search.
  std::optional<std::string> refused_;
  static constexpr std::size_t DefaultHashMegabytes = 16;
  std::unique_ptr<strong::StrongSearch> strong_;  // its tables made before any readyok
  int multiPV_ = 1;
  bool ponder_ = false;
  bool showWdl_ = false;  // a wdl after each score
  int moveOverhead_ = 30;
  std::atomic<bool> strongStop_{false};       // this search's stop
  std::atomic<bool> strongPondering_{false};  // true from `go ponder` until its ponderhit
  // The ladder level playing (0: the plain search of depth_), from the
  // options Level, or UCI_LimitStrength with UCI_Elo.
  int level_ = 0;
  bool limitStrength_ = false;
  int elo_ = Opponent::Levels().back().Rating;
  std::uint64_t seed_ = 0;  // each new engine's level draws from the next seed
  void ApplyLevel();

  std::thread worker_;
  std::thread watcher_;
  mutable std::mutex searchMutex_;
  std::condition_variable searchChanged_;
  // Under searchMutex_: the running search's state.
  GoLimits limits_;
  bool searching_ = false;
  bool stopRequested_ = false;
  bool pondering_ = false;  // a ponder search before its ponderhit
  bool finished_ = true;    // the worker has its answer: the clock may end
  std::optional<std::chrono::steady_clock::time_point> softDeadline_, hardDeadline_;
};
