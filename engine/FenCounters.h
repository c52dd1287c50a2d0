#pragma once

#include <string>

// The engine's FEN counts full moves (Black's moves) since the last capture or
// pawn move in its fifth field; the standard FEN counts half-moves there.
// These convert a text between the two; other fields are kept as they are, and
// a text without a fifth field comes back unchanged.

// Standard to engine: the half-move clock halved, at most 255 (the engine's
// counter is one byte).
std::string EngineFenFromStandard(const std::string& standardFen);
// Engine to standard: the full-move count doubled.
std::string StandardFenFromEngine(const std::string& engineFen);

// The fifth field alone, standard to engine, for a reader that has the fields.
std::string EngineCounterFromStandard(const std::string& halfMoveClock);
