#pragma once

#include <cctype>
#include <string>
#include <vector>

// The fields of a text split at every single space, as the FEN reader has
// always seen them: a run of spaces gives empty fields, and an empty text one
// empty field.
inline std::vector<std::string> SplitOnSpaces(const std::string& text) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == ' ')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

// The words of a text: what lies between runs of white space, none empty, as
// a protocol line or a list of moves is read.
inline std::vector<std::string> SplitIntoWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c)) == 0) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}
