#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine.h"
#include "host/SettingsStore.h"

// A game kept in the library: enough to list it (who, the result, how long)
// and to play it again (its start and moves).
struct KeptGame {
  std::uint64_t Id = 0;  // larger is newer
  std::string Date;      // "2027.01.02"
  std::string White, Black;
  std::string Result = "*";  // "1-0", "0-1", "1/2-1/2", "*"
  std::string Opponent;      // as the list names it: the computer's level, or the other player
  std::string Clock;         // the time control ("300+2"); empty: none
  std::string Termination;   // "normal", "time forfeit", ...
  std::string StartFen;      // the engine's FEN the moves start from
  std::string Moves;         // coordinate text, "e2e4 e7e5"
  int Plies = 0;

  // The game's tags as its PGN names them.
  std::vector<PgnTag> Tags() const;
  // The game from an engine that holds it, with these tags (White, Black,
  // Result, Date, TimeControl, Termination) and the opponent's name.
  static KeptGame FromEngine(const Engine& engine, const std::vector<PgnTag>& tags, const std::string& opponent);
};

// Every finished game, and every imported one, newest first, up to Bound in
// the settings store: one entry per game ("Library.<id>"), written with the
// store's atomic save. Main thread only, like the store.
class GameLibrary {
 public:
  static constexpr std::size_t Bound = 500;

  explicit GameLibrary(host::SettingsStore& store) : store_(store) {}

  std::vector<KeptGame> Games() const;  // newest first; an entry that cannot be read is left out
  std::optional<KeptGame> Game(std::uint64_t id) const;
  // Keeps the game as the newest and returns its id; past Bound the oldest go.
  std::uint64_t Keep(KeptGame game);
  // Whether any kept game has this start and these moves (a finished game
  // seen again after a restart is not kept twice).
  bool Holds(const std::string& startFen, const std::string& moves) const;
  // The stored game, before another replaces it: kept as it stands unless the library has it.
  void KeepStoredGame();

  // A kept game played again on an engine of its own (no opening book), or nothing when it cannot be.
  static std::unique_ptr<Engine> Replayed(const KeptGame& game);
  // PGN's export text of one game or of all, newest first.
  static std::string PgnText(const KeptGame& game);
  std::string PgnTextOfAll() const;
  // A PGN file of one game (Engine::SaveGame) or of all, written atomically.
  static bool ExportGame(const KeptGame& game, const std::string& path, std::string& problem);
  bool ExportAll(const std::string& path, std::string& problem) const;

  // The first game of a PGN file or text (through Engine::LoadGame) kept as
  // the newest: its id, or nothing and the reason, the library as it was.
  std::optional<std::uint64_t> ImportFile(const std::string& path, std::string& problem);
  std::optional<std::uint64_t> ImportText(const std::string& text, std::string& problem);

 private:
  host::SettingsStore& store_;

  std::optional<std::uint64_t> KeepLoaded(const Engine& engine, const std::vector<PgnTag>& tags);
};
