/*
 * Turns setting values into tagged text and back, and works out which stored entries must change.
 * A one-letter kind and a colon precede each value, so decodeValue() can rebuild the type that
 * encodeValue() was given. restore() runs every entry through decodeValue() and sets aside the
 * names it rejects, while diff() encodes only new or changed values. The functions share no state.
 */
#include "host/backends/web/WebSettings.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace host::web_settings {

std::string encodeValue(const SettingValue& value) {
  if (const int* i = std::get_if<int>(&value)) return "i:" + std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) {
    char text[32];
    // Nine significant digits bring every float back exactly.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(*f));
    return std::string("f:") + text;
  }
  return "s:" + std::get<std::string>(value);
}

std::optional<SettingValue> decodeValue(std::string_view text) {
  if (text.size() < 2 || text[1] != ':') return std::nullopt;
  std::string_view body = text.substr(2);
  switch (text[0]) {
    case 'i': {
      int value = 0;
      auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
      // The number must fill the whole body: "i:12x" stops at the x and is refused, as are "i:"
      // and a value too large for an int.
      if (body.empty() || error != std::errc() || end != body.data() + body.size()) return std::nullopt;
      return std::optional<SettingValue>(std::in_place, std::in_place_type<int>, value);
    }
    case 'f': {
      // strtod, not from_chars: the browser's library has no float from_chars.
      std::string copy(body);
      // strtod would skip leading blanks, so they are refused before it runs.
      if (copy.empty() || copy.find_first_of(" \t\n") != std::string::npos) return std::nullopt;
      char* end = nullptr;
      double value = std::strtod(copy.c_str(), &end);
      if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
      return std::optional<SettingValue>(std::in_place, std::in_place_type<float>, static_cast<float>(value));
    }
    case 's': return std::optional<SettingValue>(std::in_place, std::in_place_type<std::string>, body);
    default: return std::nullopt;
  }
}

std::vector<Change> diff(const SettingValues& before, const SettingValues& after) {
  std::vector<Change> changes;
  for (const auto& [key, value] : after) {
    auto old = before.find(key);
    // The kind counts as well as the number: int 1 replaced by float 1 is written again, as "f:1".
    if (old == before.end() || old->second != value) changes.push_back({key, encodeValue(value)});
  }
  for (const auto& [key, value] : before) {
    if (after.find(key) == after.end()) changes.push_back({key, std::nullopt});
  }
  return changes;
}

Restored restore(const std::vector<Entry>& entries) {
  Restored restored;
  for (const Entry& entry : entries) {
    if (auto value = decodeValue(entry.value)) {
      // When a name occurs twice, the later readable entry wins.
      restored.values.insert_or_assign(entry.name, std::move(*value));
    } else {
      restored.dropped.push_back(entry.name);
    }
  }
  return restored;
}

}  // namespace host::web_settings
