/*
 * Converts the New Game choices between settings text and indexes into fixed lists. A time control
 * text that matches no list entry reads as entry 0, so a caller can index with the result straight
 * away.
 */
#include "NewGameChoices.h"

#include <algorithm>

#include "Ladder.h"
#include "StoredGame.h"

namespace new_game {

std::size_t StoredOpponent(const host::SettingsStore& store) {
  // A missing key counts as not easy; a stored text other than "False" counts as easy.
  const bool easy = store.hasKey(stored_game::kEasy) && store.getString(stored_game::kEasy) != "False";
  return opponent_catalogue::IndexOf(ladder::StoredLevel(store), easy);
}

void StoreOpponent(host::SettingsStore& store, const OpponentEntry& opponent) {
  if (opponent.Level > 0) {
    store.setString(ladder::kLevelKey, std::to_string(opponent.Level));
    return;
  }
  // The level is read ahead of "Easy", so one left behind would hide the choice made here.
  store.deleteKey(ladder::kLevelKey);
  store.setString(stored_game::kEasy, opponent.Easy ? "True" : "False");
}

std::string_view RatingMeaning(int rating) {
  struct Band {
    int below;
    std::string_view words;
  };
  static constexpr Band kBands[] = {
      {800, "a beginner"}, {1200, "a casual player"}, {1600, "a club player"}, {2000, "a strong club player"},
      {2200, "an expert"}, {2400, "a master"},
  };
  // The bounds rise and are exclusive, so the first match is the right band: 1199 is "a casual
  // player", 1200 "a club player".
  for (const Band& band : kBands)
    if (rating < band.below) return band.words;
  return "a grandmaster";
}

std::string TimeControl::Text() const {
  if (minutes == 0) return "none";
  return std::to_string(minutes) + "+" + std::to_string(increment);
}

std::size_t StoredTimeControl(const host::SettingsStore& store) {
  if (!store.hasKey(kTimeControlKey)) return 0;
  const std::string text = store.getString(kTimeControlKey);
  const auto found = std::find_if(kTimeControls.begin(), kTimeControls.end(),
                                  [&](const TimeControl& control) { return control.Text() == text; });
  return found == kTimeControls.end() ? 0 : static_cast<std::size_t>(found - kTimeControls.begin());
}

}  // namespace new_game
