#pragma once

namespace strong {

class Position;

// The static value of a position in centipawns from the side to move's view:
// material and placement (kept by the position as it moves), mobility, pawn
// structure with passed pawns, the king's shelter and attackers, the bishop
// pair and rooks on open files, blended between middlegame and endgame.
int Evaluate(const Position& position);

}  // namespace strong
