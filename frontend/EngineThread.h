#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Engine.h"
#include "ThreadedJob.h"

// The computer's move as a job: AiPonderMove on the game's engine. The job
// shares the engine with the game, so a game replaced meanwhile (a new game)
// leaves the job finishing on the old engine.
class EngineThread : public ThreadedJob {
 public:
  using MoveFunction = std::function<void(Engine&)>;
  std::shared_ptr<Engine> engine;            // set before Start
  // The move the worker plays; the tests put a failing one here.
  MoveFunction move = [](Engine& e) { e.AiPonderMove(); };
  std::vector<std::array<float, 3>> OutData;  // unused

  // On the worker: AiPonderMove. An error ends the job as a move does, so the
  // game goes on, and is kept for the main thread to log (TakeError).
  void ThreadFunction() override;
  void OnFinished() override {}

  // The error text of a failed move, once; empty when there was none. Any thread.
  std::string TakeError();

 private:
  std::mutex errorMutex_;
  std::string error_;
};
