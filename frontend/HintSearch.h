#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine.h"
#include "EngineThread.h"

// A hint: the strong search's move for the side to move (within HintNodes,
// about half a second natively), or the book's, searched on the worker
// on a copy of the game (with its record, so the search sees repetitions),
// whatever the opponent. It is shown, not played, and stands only for the
// game and the position it was asked for. Main thread only.
class HintSearch {
 public:
  static constexpr std::int32_t HintNodes = 600000;
  // No search runs in the process.
  void Start(const Engine& game);
  bool Running() const { return job_ != nullptr; }

  struct Ended {
    std::string error;  // the search failed; empty when it did not
    std::string move;   // the move's text ("Nf3"); empty when the game has moved on meanwhile
  };
  // Once, in the first frame after the search has ended.
  std::optional<Ended> TakeEnded(const Engine& game);

  // The hint's source and target squares while it stands for `game` as it is.
  std::optional<std::array<std::uint8_t, 2>> Move(const Engine& game) const;
  void Forget() { hint_.reset(); }

 private:
  std::shared_ptr<Engine> helper_;  // a copy of the game the search was prepared on
  std::shared_ptr<EngineThread> job_;
  const Engine* for_ = nullptr;  // the game and the number of its moves the hint is for
  std::size_t ply_ = 0;
  std::optional<std::array<std::uint8_t, 2>> hint_;
};
