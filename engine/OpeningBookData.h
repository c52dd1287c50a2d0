#pragma once

#include <array>
#include <string_view>

// One row of the built-in opening book: a short FEN and its move tokens
// ("e2e4{3820} d2d4{2619}"), in the form a book file holds them.
struct OpeningBookRow {
  std::string_view Fen;
  std::string_view Moves;
};

inline constexpr int OpeningBookRowCount = 1537;

// Generated from opening statistics by tools/book; do not edit by hand.
extern const std::array<OpeningBookRow, OpeningBookRowCount> OpeningBookRows;
