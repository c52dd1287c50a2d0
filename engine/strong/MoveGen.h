#pragma once

#include "Move.h"

namespace strong {

class Position;

enum GenType { GenAll, GenCaptures, GenQuiets };

// Pseudo-legal moves (Position::Legal filters them): all of them, the
// captures with the queen promotions (quiescence's moves), or the rest.
void GenerateMoves(const Position& position, MoveList& list, GenType type);

// Every legal move.
void GenerateLegal(const Position& position, MoveList& list);

}  // namespace strong
