#pragma once

#include <string>
#include <vector>

// The fields of a text split at every single space, as the FEN reader has
// always seen them: a run of spaces gives empty fields, and an empty text one
// empty field.
inline std::vector<std::string> SplitOnSpaces(const std::string& text) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == ' ') fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}
