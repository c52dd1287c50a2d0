#pragma once

#include <string>
#include <string_view>

namespace host {
class Host;
}

// The ladder of opponents as the game's screens use it: the level a game is
// played against, the levels unlocked, and the gold a result earns. Main thread only.
namespace ladder {

// The stored game's level ("1" to "30"); absent: the options' Easy or Hard.
inline constexpr std::string_view kLevelKey = "Level";
// The gold the stored game has paid so far (an integer): a result taken back
// and played again pays only what it earns beyond that.
inline constexpr std::string_view kPaidKey = "LevelPaid";

enum class Outcome { Win, Draw, Loss };

// The levels open in the stage select, 1 to the last: the first, and one more for each level won.
int UnlockedLevels(host::Host& h);
// Gold for a result against a level: more for higher levels, a little for a draw.
int GoldFor(int level, Outcome outcome);
// Pays the stored game's result against `level` and opens the next level on
// a win. Returns the gold earned now.
int RecordResult(host::Host& h, int level, Outcome outcome);
// The stored game's level, 0 for none (or a damaged value).
int StoredLevel(host::Host& h);
// A new game against the level on the game screen, with the side and view last chosen.
void PlayLevel(host::Host& h, int level);
// "Pip\n540": the opponent's name and rating, for its stage select button.
std::string ButtonText(int level);

}  // namespace ladder
