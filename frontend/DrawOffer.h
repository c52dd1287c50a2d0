#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine.h"
#include "EngineThread.h"

// The computer's answer to a draw offered on the player's move: it searches
// the position on a copy of the game (on the worker) and accepts when it
// finds itself level or worse, within a third of a pawn, once the game has
// passed move 20. Main thread only.
class DrawOffer {
 public:
  static constexpr std::int32_t kLevelWithin = 33;  // centipawns
  static constexpr int kFirstMove = 21;
  static constexpr std::uint8_t kDepth = 4;

  // Whether the computer takes the draw with this value of the position for
  // it, at this move number.
  static bool Accepts(std::int32_t valueForComputer, int moveNumber) {
    return moveNumber >= kFirstMove && valueForComputer <= kLevelWithin;
  }

  // The game must not be changing (no computer's move runs); the player is to move.
  void Start(const Engine& game);
  bool Running() const { return job_ != nullptr; }

  struct Answer {
    std::string error;  // the search failed: the offer counts as declined
    bool accepted = false;
  };
  // Once, in the first frame after the search has ended; nothing when the
  // game has moved on meanwhile (a new game).
  std::optional<Answer> TakeAnswer(const Engine& game);

 private:
  std::shared_ptr<EngineThread> job_;
  std::shared_ptr<std::atomic<std::int32_t>> value_;  // for the side to move, the player
  const Engine* for_ = nullptr;
  std::size_t ply_ = 0;
  int moveNumber_ = 0;
};
