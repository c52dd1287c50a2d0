#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Board.h"
#include "MoveContent.h"
#include "OpeningMove.h"
#include "Opponent.h"
#include "SearchContext.h"

// What the computer's search hands back to its game: the move (none when the
// side to move is mated or the game is drawn) and the counters and line the
// game's engine shows once it plays the move.
struct ComputerMoveResult {
  std::optional<MoveContent> move;
  std::int32_t nodes = 0;
  std::int32_t quiescence = 0;  // the game's running count
  std::uint8_t depthReached = 0;
  std::uint8_t rootMoves = 0;
  std::string line;
  std::optional<Opponent> opponent;  // a ladder level's generator after its choice
};

// The computer's move for one position of a game, prepared by its engine
// (Engine::PrepareComputerMove) with copies of everything the search reads,
// so that it may run on another thread while the game goes on. It shares only
// the engine's search context, which one search uses at a time: while it
// runs, the engine makes no move.
class ComputerSearch {
 public:
  // Once, on any thread.
  ComputerMoveResult Run();
  // From any thread: a running search ends at once (its result is for dropping).
  void Stop() const {
    if (context_) context_->stop = true;
  }
  bool Stopped() const { return context_ && context_->Stopped(); }

 private:
  friend class Engine;
  ComputerMoveResult result_;  // the counters before; a book move or no move needs no search
  bool searches_ = false;
  Board position_;
  std::vector<OpeningMove> record_;
  std::uint8_t depth_ = 0;
  std::optional<Opponent> opponent_;
  std::shared_ptr<SearchContext> context_;
};
