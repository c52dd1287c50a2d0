#pragma once

#include <condition_variable>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Engine.h"

// The engine's side of the UCI protocol, one command line at a time. Lines it
// does not know are ignored, and nothing a client sends may crash it.
//
// `go` searches on a worker thread, so that input keeps being read: `isready`
// is answered at once, `stop` releases an infinite search's answer, and
// commands that change the engine first wait for the search to end. Output
// lines of both threads go to `out` whole, under a lock.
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
  void Write(const std::string& lines);
  void NewGame();
  void SetPosition(const std::string& arguments);
  void SetOption(const std::vector<std::string>& words);
  void Go(const std::vector<std::string>& words);
  void Perft(int depth);
  void Display();
  void Eval();
  void Search(int depth, bool infinite);
  void JoinSearch();
  void ReleaseAnswer();  // lets an infinite search answer once it has ended

  std::ostream& out_;
  std::mutex outMutex_;

  std::unique_ptr<Engine> engine_;
  std::string base_;                 // "startpos" or the FEN the game started from
  std::vector<std::string> moves_;   // the moves played on engine_ since base_
  bool ownBook_ = true;
  int depth_ = 5;
  // The ladder level playing (0: the plain search of depth_), from the
  // options Level, or UCI_LimitStrength with UCI_Elo.
  int level_ = 0;
  bool limitStrength_ = false;
  int elo_ = Opponent::Levels().back().Rating;
  std::uint64_t seed_ = 0;  // each new engine's level draws from the next seed
  void ApplyLevel();

  std::thread worker_;
  mutable std::mutex searchMutex_;
  std::condition_variable searchChanged_;
  bool searching_ = false;
  bool stopRequested_ = false;
};
