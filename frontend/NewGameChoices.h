#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "OpponentCatalogue.h"
#include "host/SettingsStore.h"

// What the New Game screen chooses, as the settings store keeps it for the
// next game: the opponent (the stored game's "Level", else its "Easy"), the
// side ("SideChoice", which may be Random, beside the game's "Side") and the
// time control ("TimeControl").
namespace new_game {

// "White", "Black" or "Random"; the game itself reads "Side".
inline constexpr std::string_view kSideChoiceKey = "SideChoice";
// "none" or "<minutes>+<increment seconds>", e.g. "5+0".
inline constexpr std::string_view kTimeControlKey = "TimeControl";

// The stored opponent's place in opponent_catalogue::All(): the stored level
// when it reads as one, else Easy or Hard as the stored "Easy" says ("False": Hard).
std::size_t StoredOpponent(const host::SettingsStore& store);
// A ladder level is stored as "Level"; Easy and Hard as "Easy" without "Level".
void StoreOpponent(host::SettingsStore& store, const OpponentEntry& opponent);

// What a rating means to a player: "a beginner", "a club player" and so on.
std::string_view RatingMeaning(int rating);

struct TimeControl {
  int minutes = 0;  // 0: no clock
  int increment = 0;
  std::string Text() const;  // "none" or "5+0"
  friend bool operator==(const TimeControl&, const TimeControl&) = default;
};
inline constexpr std::array<TimeControl, 6> kTimeControls{{{0, 0}, {3, 2}, {5, 0}, {10, 5}, {15, 10}, {30, 0}}};
// The stored time control's place in kTimeControls; none (0) for a text that is not one of them.
std::size_t StoredTimeControl(const host::SettingsStore& store);

}  // namespace new_game
