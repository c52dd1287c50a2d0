#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Texts and numbers as JSON for the page's scripts, which JSON.parse them.
namespace host::json {

// A string literal: quotes and backslashes escaped, control characters as \uXXXX.
inline std::string Text(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", u);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + '"';
}

// A number with one decimal, as CSS pixels need no more.
inline std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

}  // namespace host::json
