#pragma once

#include <cstddef>
#include <random>
#include <string>

// `size` bytes of any value, NUL and line ends included, from `random`.
inline std::string RandomBytes(std::mt19937& random, std::size_t size) {
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(byte(random));
  return bytes;
}
