#pragma once

#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ComputerSearch.h"
#include "ThreadedJob.h"

// The computer's move as a job: a search its game prepared
// (Engine::PrepareComputerMove), run on the worker. The job touches no
// engine: the game plays the result, or drops it, on its own thread.
class EngineThread : public ThreadedJob {
 public:
  using MoveFunction = std::function<ComputerMoveResult(ComputerSearch&)>;
  std::optional<ComputerSearch> search;  // set before Start
  // How the worker runs the search; the tests hold it or make it fail.
  MoveFunction move = [](ComputerSearch& s) { return s.Run(); };
  std::vector<std::array<float, 3>> OutData;  // unused

  // On the worker: the search. An error ends the job as a result does, so the
  // game goes on, and is kept for the main thread to log (TakeError).
  void ThreadFunction() override;
  void OnFinished() override {}

  // Once IsDone: the search's result; nothing after an error.
  const std::optional<ComputerMoveResult>& Result() const { return result_; }
  // The error text of a failed search, once; empty when there was none. Any thread.
  std::string TakeError();
  // Any thread: a running search ends soon, its result for dropping.
  void Stop() const {
    if (search) search->Stop();
  }

 private:
  std::optional<ComputerMoveResult> result_;  // written by the worker before IsDone
  std::mutex errorMutex_;
  std::string error_;
};
