#pragma once

#include <cstdlib>
#include <iostream>

// A whole non-negative number up to `most` from a tool's command line; anything else ends the tool
// with status 2, naming the option.
inline int NumberArgument(const char* program, const char* text, const char* what, long most) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 0 || value > most) {
    std::cerr << program << ": " << what << " wants a number\n";
    std::exit(2);
  }
  return static_cast<int>(value);
}
