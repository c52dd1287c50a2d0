#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace strong {

class Position;

// Leaf count of every legal line, depth plies deep (every promotion counted).
std::uint64_t Perft(Position& position, int depth);
// The same, per legal move of the position (coordinate text, count), in generation order.
std::vector<std::pair<std::string, std::uint64_t>> PerftDivide(Position& position, int depth);

}  // namespace strong
