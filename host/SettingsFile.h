#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace host {

using SettingValue = std::variant<int, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

// The text form of the settings file. Every key and text value is stored with
// its byte length, so any content (quotes, new lines, non-ASCII) survives; the
// last line carries the entry count and a 64-bit FNV-1a checksum of all bytes
// before it, so a truncated or damaged file is always recognised.
//
//   pocket-chess-settings 1
//   i 4:Gold 250
//   f 6:Volume 0.4
//   s 3:FEN 56:rnbqkbnr/...
//   end 3 9f3a...
namespace settings_file {

std::string encode(const SettingValues& values);

struct ParseResult {
  std::optional<SettingValues> values;  // set when the text is a whole, valid file
  std::string error;                    // what was wrong, when values is empty
};
ParseResult parse(std::string_view text);

std::uint64_t checksum(std::string_view bytes);

}  // namespace settings_file
}  // namespace host
