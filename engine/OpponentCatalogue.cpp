/*
 * Merges the ladder's levels with Easy and Hard into one list sorted by rating, and finds entries
 * in it. The lookups return places in that list, which shift when ratings change, whereas an Id
 * depends only on the level number or the Easy flag.
 */
#include "OpponentCatalogue.h"

#include <algorithm>
#include <climits>

#include "Opponent.h"

std::string OpponentEntry::Id() const {
  // Appending sidesteps a false -Wrestrict of GCC 12 on operator+.
  if (Level > 0) return std::string("L").append(std::to_string(Level));
  return Easy ? "Easy" : "Hard";
}

std::string OpponentEntry::Label() const {
  std::string label(Name);
  return label.append(", about ").append(std::to_string(Rating));
}

std::string OpponentEntry::NameAndRating() const {
  std::string name(Name);
  return name.append(" (").append(std::to_string(Rating)).append(")");
}

namespace opponent_catalogue {

const std::vector<OpponentEntry>& All() {
  // Built and sorted on the first call, then constant, so references and places stay valid while
  // the program runs.
  static const std::vector<OpponentEntry> all = [] {
    std::vector<OpponentEntry> entries;
    for (const OpponentLevel& level : Opponent::Levels())
      entries.push_back({level.Number, false, level.Name, level.Rating});
    entries.push_back({0, true, "Easy", kEasyRating});
    entries.push_back({0, false, "Hard", kHardRating});
    // Breaks ties in rating: ladder levels by number, then Easy, then Hard. No two entries compare
    // equal, so the unstable sort still has one possible result.
    const auto order = [](const OpponentEntry& e) { return e.Level > 0 ? e.Level : INT_MAX - (e.Easy ? 1 : 0); };
    std::sort(entries.begin(), entries.end(), [&](const OpponentEntry& a, const OpponentEntry& b) {
      return a.Rating != b.Rating ? a.Rating < b.Rating : order(a) < order(b);
    });
    return entries;
  }();
  return all;
}

// A valid level takes precedence and `easy` is ignored; any other number, such as 0, selects by
// `easy`. The place is not level - 1: level 12 (920) sorts before level 11 (930).
std::size_t IndexOf(int level, bool easy) {
  const std::vector<OpponentEntry>& all = All();
  const bool ladder = Opponent::Level(level) != nullptr;
  const auto found = std::find_if(all.begin(), all.end(), [&](const OpponentEntry& e) {
    return ladder ? e.Level == level : e.Level == 0 && e.Easy == easy;
  });
  return static_cast<std::size_t>(found - all.begin());
}

std::size_t IndexOfId(std::string_view id) {
  const std::vector<OpponentEntry>& all = All();
  const auto found = std::find_if(all.begin(), all.end(), [&](const OpponentEntry& e) { return e.Id() == id; });
  return static_cast<std::size_t>(found - all.begin());
}

}  // namespace opponent_catalogue
