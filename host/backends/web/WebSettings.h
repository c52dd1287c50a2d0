#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/SettingsFile.h"

namespace host::web_settings {

// The browser keeps the settings store in localStorage, one entry per key, so
// that a damaged entry loses only itself. Portable, so that it is tested natively. Entry names are kPrefix + the
// store's key; entry values are the kind and the value: "i:250", "f:0.4", "s:<text>".
inline constexpr std::string_view kPrefix = "pocket-chess/";

std::string encodeValue(const SettingValue& value);
// Empty when the text is not a whole value of a known kind (it is then dropped).
std::optional<SettingValue> decodeValue(std::string_view text);

struct Entry {
  std::string name;   // the store's key, without the prefix
  std::string value;  // the encoded value
};
struct Change {
  std::string name;
  std::optional<std::string> value;  // empty: remove the entry
};
// The entry writes and removals that turn `before` into `after`.
std::vector<Change> diff(const SettingValues& before, const SettingValues& after);

struct Restored {
  SettingValues values;
  std::vector<std::string> dropped;  // names of the entries that could not be read, to remove
};
// The store's values from the stored entries (names without the prefix).
Restored restore(const std::vector<Entry>& entries);

}  // namespace host::web_settings
