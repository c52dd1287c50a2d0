#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every opponent a game can be played against: the ladder's levels
// (Opponent::Levels()) and the game's own Easy and Hard, each with the rating
// its games measured, in rising order of rating (ties by level, the game's
// own after the ladder's).
struct OpponentEntry {
  int Level = 0;      // the ladder's level, 0 for the game's own
  bool Easy = false;  // the game's own: Easy (one search 3 plies deep) or Hard (5)
  std::string_view Name;
  int Rating = 0;

  // "L12", "Easy" or "Hard": stable from build to build, for stored marks.
  std::string Id() const;
  // "Pip, about 540".
  std::string Label() const;
  // "Pip (540)": the opponent as a game names it.
  std::string NameAndRating() const;
  friend bool operator==(const OpponentEntry&, const OpponentEntry&) = default;
};

namespace opponent_catalogue {

// Measured as the ladder's are (tools/ladder.sh, the README's ladder section):
// 1159 and 1654 over 200 games each, the nearest 10.
inline constexpr int kEasyRating = 1160;
inline constexpr int kHardRating = 1650;

const std::vector<OpponentEntry>& All();
// The place in All() of the ladder level, or of Easy or Hard when `level`
// is not a ladder level.
std::size_t IndexOf(int level, bool easy);
// The place in All() of the entry with this Id; All().size() for none.
std::size_t IndexOfId(std::string_view id);

}  // namespace opponent_catalogue
