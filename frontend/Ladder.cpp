/*
 * Keeps the player's progress in the settings store: gold paid, losses in a row and opponents
 * beaten. RecordResult drives it, paying first, then counting the loss, then choosing whom to
 * offer. The paid and counted keys belong to the current game and make repeated results harmless;
 * ForgetGameResult must clear them before another game's result can count in full.
 */
#include "Ladder.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "Globals.h"
#include "Misc.h"
#include "Opponent.h"
#include "TextFields.h"
#include "host/Host.h"

namespace ladder {

int GoldFor(int level, Outcome outcome) {
  // Clamping keeps the formulas in range for a level outside the ladder. Level 3 gives 20 + 30 =
  // 50 for a win and 5 + 6 = 11 for a draw.
  level = std::clamp(level, 1, Opponent::LevelCount);
  switch (outcome) {
    case Outcome::Win: return 20 + 10 * level;
    case Outcome::Draw: return 5 + 2 * level;
    case Outcome::Loss: return 0;
  }
  return 0;
}

namespace {

int Pay(host::SettingsStore& store, int level, Outcome outcome) {
  if (Opponent::Level(level) == nullptr) return 0;
  int paid = std::max(store.getInt(kPaidKey, 0), 0);
  // Only the difference to what this game has already paid is earned. At level 3 a draw pays 11;
  // taken back and won, it pays 50 - 11 = 39 more. A worse result afterwards gives 0, never a
  // negative sum.
  int earned = std::max(GoldFor(level, outcome) - paid, 0);
  if (earned == 0) return 0;
  store.setInt(kPaidKey, paid + earned);
  // The sum is made in long long and capped at the largest int, so a huge total cannot overflow.
  long long total = static_cast<long long>(std::max(Globals::getTotalScore(0), 0)) + earned;
  Globals::setTotalScore(static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max())));
  return earned;
}

void MarkBeaten(host::SettingsStore& store, const OpponentEntry& opponent) {
  if (Beaten(store, opponent)) return;
  std::string beaten = store.hasKey(kBeatenKey) ? store.getString(kBeatenKey) : "";
  store.setString(kBeatenKey, beaten.empty() ? opponent.Id() : beaten + " " + opponent.Id());
}

// A game's loss counts once, however often it is taken back and lost again;
// a win or a draw ends the run of losses.
int CountLosses(host::SettingsStore& store, Outcome outcome) {
  int losses = std::max(store.getInt(kLossesKey, 0), 0);
  const bool counted = store.hasKey(kCountedKey);
  if (outcome != Outcome::Loss)
    losses = 0;
  else if (!counted)
    losses = std::min(losses, 1000) + 1;
  // With one earlier loss, this game's first loss stores 2, and losing it again leaves 2 because
  // the counted key is set. The cap before adding keeps the stored number at 1001 or less.
  store.setInt(kLossesKey, losses);
  store.setString(kCountedKey, "True");
  return losses;
}

}  // namespace

Result RecordResult(host::Host& h, const OpponentEntry& opponent, Outcome outcome) {
  host::SettingsStore& store = h.settings();
  Result result;
  result.earned = Pay(store, opponent.Level, outcome);
  const int losses = CountLosses(store, outcome);
  const auto& all = opponent_catalogue::All();
  const std::size_t at = opponent_catalogue::IndexOfId(opponent.Id());
  // An opponent missing from the catalogue has no neighbours to offer and is not marked beaten,
  // but the gold and the loss count above still stand.
  if (at == all.size()) return result;
  if (outcome == Outcome::Win) {
    MarkBeaten(store, opponent);
    if (at + 1 < all.size()) result.offered = all[at + 1];
  } else if (outcome == Outcome::Loss && losses >= 2 && at > 0) {
    result.offered = all[at - 1];
  }
  return result;
}

void ForgetGameResult(host::SettingsStore& store) {
  store.deleteKey(kPaidKey);
  store.deleteKey(kCountedKey);
}

bool Beaten(const host::SettingsStore& store, const OpponentEntry& opponent) {
  // Levels opened by wins when the ladder was climbed one level at a time count as beaten.
  if (opponent.Level > 0 && opponent.Level < store.getInt(Misc::MAX_LEVEL_STR, 1)) return true;
  if (!store.hasKey(kBeatenKey)) return false;
  // Ids are compared as whole words, so one id that is part of another does not match. This relies
  // on ids without spaces.
  const std::vector<std::string> beaten = SplitIntoWords(store.getString(kBeatenKey));
  return std::find(beaten.begin(), beaten.end(), opponent.Id()) != beaten.end();
}

int StoredLevel(const host::SettingsStore& store) {
  std::string text = store.hasKey(kLevelKey) ? store.getString(kLevelKey) : "";
  int level = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
  // The whole text must be a number that names a level: "3x" stops early and gives 0, as does a
  // missing key.
  if (error != std::errc{} || end != text.data() + text.size() || Opponent::Level(level) == nullptr) return 0;
  return level;
}

}  // namespace ladder
