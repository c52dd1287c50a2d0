#pragma once

#include <optional>

#include "ChessPieceType.h"

// The one table of piece letters, as FEN, the game text and coordinate moves
// write them: upper case for the kind ("KQRBNP"); in FEN the case is the colour.

// A kind's upper-case letter; 'P' also for None, as the FEN writer has always
// written anything it did not know.
constexpr char PieceLetter(ChessPieceType type) {
  constexpr char letters[] = "KQRBNP";
  const auto index = static_cast<unsigned>(type);
  return index < 6 ? letters[index] : 'P';
}

constexpr char PieceLetter(ChessPieceType type, ChessPieceColor color) {
  const char upper = PieceLetter(type);
  return color == ChessPieceColor::Black ? static_cast<char>(upper - 'A' + 'a') : upper;
}

// The kind of a piece letter of either case; nothing for any other character.
constexpr std::optional<ChessPieceType> PieceTypeFromLetter(char letter) {
  const char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
  for (int type = 0; type < 6; ++type) {
    if (PieceLetter(static_cast<ChessPieceType>(type)) == upper) return static_cast<ChessPieceType>(type);
  }
  return std::nullopt;
}

constexpr bool IsLowerCase(char letter) { return letter >= 'a' && letter <= 'z'; }
