#pragma once

#include <array>
#include <string_view>

// The stored game's keys in the settings store. "FEN" is the position; the
// start and the moves (coordinate text, "e2e4 e7e5 e7e8q") let Continue play
// the whole game again. "Side", "2D", "2Player" and "Easy" are the player's
// choices, which outlive a game.
namespace stored_game {

inline constexpr std::string_view kFen = "FEN";
inline constexpr std::string_view kStartFen = "StartFEN";
inline constexpr std::string_view kMoves = "Moves";
inline constexpr std::string_view kSide = "Side";          // "White" or "Black"
inline constexpr std::string_view kTwoD = "2D";            // "True": the flat view
inline constexpr std::string_view kTwoPlayer = "2Player";  // "True": two people on one device
inline constexpr std::string_view kEasy = "Easy";          // "True": the easy level, "False": hard
// The game's clock (GameClock's stored line) and an end the board does not
// show (DeclaredEnd's: "resign White"); absent: no clock, no such end.
inline constexpr std::string_view kClock = "Clock";
inline constexpr std::string_view kEnded = "Ended";
// The position the next new game starts from (the engine's FEN), chosen with
// the review's Play from here and taken once; absent: the standard start.
inline constexpr std::string_view kStartFrom = "StartFrom";
// What a new game replaces.
inline constexpr std::array<std::string_view, 5> kGameKeys = {kFen, kStartFen, kMoves, kClock, kEnded};

}  // namespace stored_game
