/*
 * Keeps ladder progress in the settings store: the highest open level, the level being played and
 * the gold its game has paid. PlayLevel writes the level and clears the old game before it loads
 * the scene; RecordResult later pays against that record. Level numbers are clamped or looked up
 * in Opponent before use.
 */
#include "Ladder.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "Globals.h"
#include "Misc.h"
#include "Opponent.h"
#include "StoredGame.h"
#include "host/Host.h"

namespace ladder {

int UnlockedLevels(host::Host& h) {
  // The stage select's own default opens two levels; the ladder starts at one.
  int stored = h.settings().getInt(Misc::MAX_LEVEL_STR, 1);
  return std::clamp(stored, 1, Opponent::LevelCount);
}

int GoldFor(int level, Outcome outcome) {
  level = std::clamp(level, 1, Opponent::LevelCount);
  switch (outcome) {
    // At level 3 a win is worth 50 and a draw 11.
    case Outcome::Win: return 20 + 10 * level;
    case Outcome::Draw: return 5 + 2 * level;
    case Outcome::Loss: return 0;
  }
  return 0;
}

int RecordResult(host::Host& h, int level, Outcome outcome) {
  auto& store = h.settings();
  if (Opponent::Level(level) == nullptr) return 0;
  // Only a win at the highest open level opens another; beating an earlier one again changes
  // nothing.
  if (outcome == Outcome::Win && level >= UnlockedLevels(h) && level < Opponent::LevelCount) {
    store.setInt(Misc::MAX_LEVEL_STR, level + 1);
  }
  int paid = std::max(store.getInt(kPaidKey, 0), 0);
  // A level 3 draw that paid 11 and is replayed as a win earns 50 - 11 = 39. A worse result earns
  // 0 and takes nothing back.
  int earned = std::max(GoldFor(level, outcome) - paid, 0);
  if (earned == 0) return 0;
  store.setInt(kPaidKey, paid + earned);
  long long total = static_cast<long long>(std::max(Globals::getTotalScore(0), 0)) + earned;
  Globals::setTotalScore(static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max())));
  return earned;
}

int StoredLevel(host::Host& h) {
  std::string text = h.settings().hasKey(kLevelKey) ? h.settings().getString(kLevelKey) : "";
  int level = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
  // The whole text must be a number: "12x" stops before the end and counts as no level.
  if (error != std::errc{} || end != text.data() + text.size() || Opponent::Level(level) == nullptr) return 0;
  return level;
}

void PlayLevel(host::Host& h, int level) {
  if (Opponent::Level(level) == nullptr) return;
  auto& store = h.settings();
  store.setString(kLevelKey, std::to_string(level));
  store.deleteKey(kPaidKey);
  for (std::string_view key : stored_game::kGameKeys) store.deleteKey(key);  // a new game replaces the stored one
  h.loadScene("MainScene");
}

std::string ButtonText(int level) {
  const OpponentLevel* opponent = Opponent::Level(level);
  if (opponent == nullptr) return {};
  return std::string(opponent->Name) + "\n" + std::to_string(opponent->Rating);
}

}  // namespace ladder
