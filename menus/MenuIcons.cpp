/*
 * Finds a button's icon by its text, trying whole texts first and then beginnings. Leading spaces
 * are dropped before both searches, so " Main Menu" matches "Main Menu".
 */
#include "MenuIcons.h"

#include <utility>

std::string_view MenuIconFor(std::string_view words) {
  // DejaVu Sans's own symbols, as the game screens' buttons use.
  static constexpr std::pair<std::string_view, std::string_view> kByWords[] = {
      {"Options", "\u2699"},   {"Credits", "\u2139"},       {"Upgrades", "\u2605"}, {"Pause", "\u2016"},
      {"Main Menu", "\u2302"}, {"Graphics", "\u25A3"},      {"Audio", "\u266A"},    {"Input", "\u2328"},
      {"Resume", "\u25B6"},    {"Restart level", "\u21BB"}, {"Reset", "\u21BA"},    {"MAXED OUT", "\u2713"},
  };
  // Matched by their start because the rest varies, as the price does in "Cost:100".
  static constexpr std::pair<std::string_view, std::string_view> kByStart[] = {
      {"Theme:", "\u25D0"},  // half dark, half light
      {"Cost", "\u271A"},    // buys one more
  };
  while (!words.empty() && words.front() == ' ') words.remove_prefix(1);
  for (auto [known, icon] : kByWords)
    if (words == known) return icon;
  // substr stops at the end of a shorter text, which then just fails to match.
  for (auto [start, icon] : kByStart)
    if (words.substr(0, start.size()) == start) return icon;
  return {};
}
