#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "OpponentCatalogue.h"
#include "host/SettingsStore.h"

namespace host {
class Host;
}

// A player's progress through the opponents: those beaten, the gold a result
// earns against a ladder level, and the opponent offered next. Every opponent
// is open from the start. Main thread only.
namespace ladder {

// The stored game's level ("1" to the last); absent: the options' Easy or Hard.
inline constexpr std::string_view kLevelKey = "Level";
// The gold the stored game has paid so far (an integer): a result taken back
// and played again pays only what it earns beyond that.
inline constexpr std::string_view kPaidKey = "LevelPaid";
// "True" once the stored game's result has counted towards the losses in a row.
inline constexpr std::string_view kCountedKey = "ResultCounted";
// The opponents beaten, by OpponentEntry::Id, separated by spaces.
inline constexpr std::string_view kBeatenKey = "Beaten";
// Games lost in a row, against any opponent (an integer).
inline constexpr std::string_view kLossesKey = "LossesInARow";

enum class Outcome { Win, Draw, Loss };

// Gold for a result against a level: more for higher levels, a little for a draw.
int GoldFor(int level, Outcome outcome);

struct Result {
  int earned = 0;                        // gold earned now
  std::optional<OpponentEntry> offered;  // the next one up after a win, the one below after two losses in a row
};
// Marks a win, pays the stored game's result against a ladder level once
// and says which opponent to offer next.
Result RecordResult(host::Host& h, const OpponentEntry& opponent, Outcome outcome);
// A new game: its result is still to pay and count.
void ForgetGameResult(host::SettingsStore& store);
bool Beaten(const host::SettingsStore& store, const OpponentEntry& opponent);
// The stored game's level, 0 for none (or a damaged value).
int StoredLevel(const host::SettingsStore& store);

}  // namespace ladder
