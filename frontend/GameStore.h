#pragma once

#include <memory>
#include <string>

#include "Engine.h"
#include "host/Log.h"
#include "host/SettingsStore.h"

// The game kept in the settings store between runs (the keys are in
// StoredGame.h): read at the game screen's start, written after every move
// and change that should outlive the run.
namespace stored_game {

// The stored texts as start-up reads them: "" for a key that is not there.
struct StoredGame {
  bool hasPosition = false;  // "FEN" is there: Continue, not a new game
  std::string fen, side, twoD, twoP, easy;
};
StoredGame Read(const host::SettingsStore& store);

// The stored game played again from its start when its moves lead to its
// position (`position`, read from its "FEN"), else the position alone (an
// older build stored no moves; a record that does not fit is logged). The side
// and the players are set before the replay: who played which move decides
// what Undo takes back.
std::shared_ptr<Engine> Replay(const host::SettingsStore& store, host::Log& log, const StoredGame& game,
                               const Board& position);

// The position, its start and moves, and the player's choices, set in one
// frame so that the host writes them to the file together.
void Save(host::SettingsStore& store, const Engine& engine, bool twoD, bool easy);

}  // namespace stored_game
