/*
 * Runs both players' clocks in whole milliseconds and turns them into text and back. times_ holds
 * the running values and afterPly_ a snapshot of both for the start and after each ply: Spend
 * touches just times_, MoveMade adds the increment and appends a snapshot, and TakeBackTo returns
 * to an earlier one. Stored and FromStored share one line format, in which the snapshots travel
 * along.
 */
#include "GameClock.h"

#include <charconv>

#include "TextFields.h"

namespace {

// A whole number of at most nine digits, nothing else.
std::optional<std::int64_t> Number(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars accepts a leading minus and stops at the first character it cannot use, so
  // "-1" is refused by its sign and "5x" by where the reading ended.
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<std::array<std::int64_t, 2>> Pair(std::string_view text) {
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto white = Number(text.substr(0, comma)), black = Number(text.substr(comma + 1));
  if (!white || !black) return std::nullopt;
  return std::array<std::int64_t, 2>{*white, *black};
}

// Appending sidesteps a false -Wrestrict of GCC 12 on operator+.
std::string TwoDigits(std::int64_t value) {
  std::string text(value < 10 ? "0" : "");
  return text.append(std::to_string(value));
}

}  // namespace

std::optional<TimeControl> TimeControl::FromChoice(std::string_view text) {
  const auto plus = text.find('+');
  if (plus == std::string_view::npos) return std::nullopt;
  auto minutes = Number(text.substr(0, plus)), seconds = Number(text.substr(plus + 1));
  // Nobody plays a game of more than a day on one clock.
  if (!minutes || !seconds || *minutes == 0 || *minutes > 24 * 60 || *seconds > 3600) return std::nullopt;
  // "3+2" becomes 180000 and 2000.
  return TimeControl{*minutes * 60'000, *seconds * 1000};
}

std::string TimeControl::PgnText() const {
  return std::to_string(baseMs / 1000).append("+").append(std::to_string(incrementMs / 1000));
}

GameClock::GameClock(TimeControl control) : control_(control), times_{control.baseMs, control.baseMs} {
  // The start counts as a snapshot, so afterPly_ is not empty and Plies() begins at 0 instead of
  // wrapping.
  afterPly_.push_back(times_);
}

void GameClock::Spend(ChessPieceColor side, std::int64_t ms) {
  if (ms <= 0) return;
  std::int64_t& left = times_[Index(side)];
  // Compared before subtracting: 700 spent from 500 leaves 0, not -200.
  left = ms >= left ? 0 : left - ms;
}

void GameClock::MoveMade(ChessPieceColor mover) {
  // The increment goes in before the snapshot, and the thinking time must already be spent: 180000
  // less 5000 plus 2000 keeps 177000. It lifts even a clock at 0, so Flagged has to be asked
  // before this call.
  times_[Index(mover)] += control_.incrementMs;
  afterPly_.push_back(times_);
}

void GameClock::TakeBackTo(std::size_t plies) {
  if (plies >= afterPly_.size()) return;
  // One entry more than the plies, for the start. Time spent since the snapshot is given back as
  // well, even when no ply is removed.
  afterPly_.resize(plies + 1);
  times_ = afterPly_.back();
}

std::string GameClock::Stored() const {
  auto pair = [](const std::array<std::int64_t, 2>& t) {
    return std::to_string(t[0]).append(",").append(std::to_string(t[1]));
  };
  std::string text = std::to_string(control_.baseMs)
                         .append("+")
                         .append(std::to_string(control_.incrementMs))
                         .append(" ")
                         .append(pair(times_));
  for (const auto& kept : afterPly_) text.append(" ").append(pair(kept));
  return text;
}

std::optional<GameClock> GameClock::FromStored(std::string_view text, std::size_t plies) {
  const std::vector<std::string> words = SplitIntoWords(std::string(text));
  // The control, the times now, then the start and one pair per ply.
  if (words.size() != plies + 3) return std::nullopt;
  const auto plus = words[0].find('+');
  if (plus == std::string::npos) return std::nullopt;
  auto base = Number(std::string_view(words[0]).substr(0, plus));
  auto increment = Number(std::string_view(words[0]).substr(plus + 1));
  if (!base || !increment || *base == 0) return std::nullopt;
  GameClock clock(TimeControl{*base, *increment});
  // The constructor has put in its own start snapshot; the stored line brings one, and keeping
  // both would shift every ply by one.
  clock.afterPly_.clear();
  for (std::size_t i = 1; i < words.size(); ++i) {
    auto times = Pair(words[i]);
    if (!times) return std::nullopt;
    // Word 1 is the running times, which may be lower than the last snapshot; the later words
    // rebuild afterPly_ in order.
    if (i == 1)
      clock.times_ = *times;
    else
      clock.afterPly_.push_back(*times);
  }
  return clock;
}

std::string ClockText(std::int64_t ms) {
  if (ms < 0) ms = 0;
  // 9570 ms gives 9 whole seconds and 95 % 10 = 5 tenths: "0:09.5".
  if (ms < 10'000) {
    // Rounded down: a clock that shows time left has some.
    return std::string("0:0").append(std::to_string(ms / 1000)).append(".").append(std::to_string(ms / 100 % 10));
  }
  const std::int64_t seconds = ms / 1000;
  if (seconds < 3600) return std::to_string(seconds / 60).append(":").append(TwoDigits(seconds % 60));
  return std::to_string(seconds / 3600)
      .append(":")
      .append(TwoDigits(seconds / 60 % 60))
      .append(":")
      .append(TwoDigits(seconds % 60));
}
