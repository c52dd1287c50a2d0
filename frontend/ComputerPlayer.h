#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine.h"
#include "EngineThread.h"
#include "host/GameObject.h"
#include "host/StepRoutine.h"

// The computer's side of the game screen: its reply starts 0.1 s after it is
// asked for (never in two-player mode), waits while any search runs in the
// process (one at a time), runs on a worker, and its end is handed to the
// game once, from the job's own signal. Main thread only.
class ComputerPlayer {
 public:
  // Asks for the computer's move on `engine`, for the side to move.
  // `owner` runs the 0.1 s wait; one request at a time.
  void Request(const std::shared_ptr<Engine>& engine, host::GameObject& owner);
  // A request when the computer's side is to move in `engine`; while its job
  // runs, the request is made once that job has ended (see TakeEndedMove).
  void RequestIfItsTurn(const std::shared_ptr<Engine>& engine, host::GameObject& owner);
  // Forgets a waiting request and a running job, which finishes on its own
  // engine (a replaced game's) unseen; Busy until it has.
  void Cancel(host::GameObject& owner);

  struct EndedMove {
    std::string error;         // what went wrong on the worker; empty when nothing did
    bool askedAgain = false;   // a request came while it ran: see RequestIfItsTurn
  };
  // Once, in the first frame after the computer's move has ended.
  std::optional<EndedMove> TakeEndedMove();

  bool Pending() const { return pending_; }  // a start waits (0.1 s, or for a search still running)
  bool Thinking() const;                      // its job has started and its move is not yet taken
  // Pending, thinking, or another search in the process (a hint's, a replaced game's).
  bool Busy() const;
  // False from the start of a job until its end has been taken.
  bool PlayedSound() const { return job_ == nullptr; }

  // The move the worker plays; empty: the engine's own (AiPonderMove). A seam for the tests.
  EngineThread::MoveFunction move;

 private:
  host::StepFunction RunEngine(std::shared_ptr<Engine> engine);

  bool pending_ = false;
  bool askedAgain_ = false;
  host::RoutineId routine_ = 0;
  std::shared_ptr<EngineThread> job_;
};
