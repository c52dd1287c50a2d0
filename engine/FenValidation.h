#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Board.h"

// A FEN text from outside (a protocol line, the stored game) read once, before
// anything plays from it: its fields are checked, and the board is set up from
// them. The text must give a position the engine can play from: four to six
// fields separated by single spaces; the counters, when present, decimal
// numbers.
struct FenReading {
  std::optional<Board> position;  // the board when the text can be played from
  std::string problem;            // else why not
};

// What the fifth field counts: the engine's full moves, or the standard
// half-move clock, which is converted as it is read (FenCounters.h).
enum class FenCounter { FullMoves, HalfMoves };

FenReading ReadFen(std::vector<std::string> fields, FenCounter counter);
FenReading ReadFen(const std::string& fen, FenCounter counter);

// Why a text in the engine's dialect cannot be played from, or nothing when it can.
std::optional<std::string> FenProblem(const std::string& fen);
