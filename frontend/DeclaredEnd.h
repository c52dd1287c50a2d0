#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ChessPieceType.h"
#include "PGN.h"

// An end of the game that the board does not show: a flag that fell, a
// resignation, a draw agreed. The board's own ends (mate, stalemate, the draw
// rules) are the engine's.
struct DeclaredEnd {
  enum class Kind { Time, Resignation, Agreement };
  Kind kind = Kind::Agreement;
  ChessPieceColor side = ChessPieceColor::White;  // whose flag fell, who resigned
  bool draw = false;                              // the flag fell, but the other side had nothing to mate with

  static DeclaredEnd Flag(ChessPieceColor side, bool otherCanMate) { return {Kind::Time, side, !otherCanMate}; }
  static DeclaredEnd Resign(ChessPieceColor side) { return {Kind::Resignation, side, false}; }
  static DeclaredEnd Agreed() { return {Kind::Agreement, ChessPieceColor::White, true}; }

  PGN::Result Result() const;
  std::string Text() const;         // the end panel's words: "White loses on time"
  std::string Termination() const;  // the game text's: "time forfeit", "normal"

  // "time White", "time White draw", "resign Black", "agreed"; nothing for another text.
  std::string Stored() const;
  static std::optional<DeclaredEnd> FromStored(std::string_view text);
};
