#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ChessPieceType.h"

// A time control: each side's starting time and the time added after each of its moves.
struct TimeControl {
  std::int64_t baseMs = 0;
  std::int64_t incrementMs = 0;

  // "5+0", "3+2": minutes, then seconds added per move. Anything else
  // ("none", "", "5", "-1+0", "0+0") is no clock.
  static std::optional<TimeControl> FromChoice(std::string_view text);
  // The game text's form: seconds, "+", seconds ("300+0", "180+2").
  std::string PgnText() const;
  bool operator==(const TimeControl&) const = default;
};

// Both sides' clocks for one game, in milliseconds. The caller spends the
// side to move's time as it passes; a move adds the increment and keeps the
// times it reached, so that taking plies back restores both clocks.
class GameClock {
 public:
  explicit GameClock(TimeControl control);

  const TimeControl& Control() const { return control_; }
  std::int64_t Remaining(ChessPieceColor side) const { return times_[Index(side)]; }
  bool Flagged(ChessPieceColor side) const { return Remaining(side) <= 0; }
  // Time passes for `side`; never below zero.
  void Spend(ChessPieceColor side, std::int64_t ms);
  // `mover` has moved: its increment, and the times after that ply kept.
  void MoveMade(ChessPieceColor mover);
  std::size_t Plies() const { return afterPly_.size() - 1; }
  // Back to the times as they stood when `plies` plies had been played
  // (no more than Plies()).
  void TakeBackTo(std::size_t plies);

  // One line for the store: the control, the times now, the times after each ply.
  std::string Stored() const;
  // The clock of a stored line whose kept times fit a game of `plies` plies;
  // nothing for a line that cannot be read.
  static std::optional<GameClock> FromStored(std::string_view text, std::size_t plies);

 private:
  static std::size_t Index(ChessPieceColor side) { return side == ChessPieceColor::White ? 0 : 1; }

  TimeControl control_;
  std::array<std::int64_t, 2> times_{};
  std::vector<std::array<std::int64_t, 2>> afterPly_;  // [0]: the start
};

// "4:59", "0:09.5" below ten seconds (the tenths count then), "1:02:00" from an hour.
std::string ClockText(std::int64_t ms);
