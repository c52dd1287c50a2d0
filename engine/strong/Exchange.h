#pragma once

#include "Move.h"

namespace strong {

class Position;

constexpr int SeeValue[6] = {100, 320, 330, 500, 900, 20000};

// The static exchange on the move's target square: what the mover wins (or,
// negative, loses) when both sides capture there with their least valuable
// piece first, each free to stop.
int StaticExchange(const Position& position, Move move);

}  // namespace strong
