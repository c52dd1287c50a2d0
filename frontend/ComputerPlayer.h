#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine.h"
#include "EngineThread.h"
#include "host/GameObject.h"
#include "host/StepRoutine.h"

// The computer's side of the game screen. Its move starts 0.1 s after it
// becomes its turn, waits while any search runs in the process (one at a
// time), is searched on a worker on copies of the game, and is played on the
// game by the main thread, once, only while it is still the computer's move
// on the same position. Main thread only.
class ComputerPlayer {
 public:
  // Keeps the computer in step with the game, after anything that may change
  // the position or who plays what, and each frame: a move in flight (waiting
  // or searching) that is no longer the computer's move on the same position
  // is dropped, and on the computer's turn with nothing in flight its move is
  // asked for; never in two-player mode or after the result (`ended`: one the
  // board does not show, a resignation or a fallen flag). After a search that
  // failed or found nothing, the same turn is asked for again only with
  // `retry` (a player's choice, not a frame).
  void Follow(const std::shared_ptr<Engine>& engine, host::GameObject& owner, bool retry = false, bool ended = false);
  // Drops whatever is in flight; a dropped search is stopped and ends unseen,
  // Busy until it has.
  void Cancel(host::GameObject& owner);
  // The screen goes with its routines: a search in flight is stopped and forgotten.
  void Leave();

  struct EndedMove {
    std::string error;    // what went wrong on the worker; empty when nothing did
    bool played = false;  // the computer's move is on the board
  };
  // Once, in the first frame after the search of a move still in step has
  // ended: its move played on `engine`, the game the move was asked for.
  std::optional<EndedMove> TakeEndedMove(Engine& engine);

  bool Pending() const { return pending_; }          // a start waits (0.1 s, or for a search still running)
  bool Thinking() const { return job_ != nullptr; }  // its search has started and its end is not yet taken
  // Pending, thinking, or another search in the process (a hint's, a dropped one).
  bool Busy() const;
  // False from the start of a search until its end has been taken.
  bool PlayedSound() const { return job_ == nullptr; }

  // How the worker runs the search; empty: as it is. A seam for the tests.
  EngineThread::MoveFunction move;

 private:
  // One game's position.
  struct Turn {
    const Engine* game = nullptr;
    std::size_t plies = 0;
    std::uint64_t key = 0;
    bool operator==(const Turn&) const = default;
  };
  static Turn PositionOf(const Engine& engine);
  static bool ComputerToMove(const Engine& engine);
  void Drop(host::GameObject& owner);
  host::StepFunction RunEngine(std::shared_ptr<Engine> engine);

  std::optional<Turn> inFlight_;  // the turn the waiting start or the search is for
  std::optional<Turn> gaveUp_;    // a position whose search failed or found nothing
  bool pending_ = false;
  host::RoutineId routine_ = 0;
  std::shared_ptr<Engine> game_;  // the game of the search in flight
  std::shared_ptr<EngineThread> job_;
};
