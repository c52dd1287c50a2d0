#pragma once

#include "host/Vector.h"

// Where a square lies in the scene: the board is flat on the ground, centred
// on the origin, its squares 0.1 apart; a8 (0) is at the far left from White's
// side, h1 (63) at the near right.
inline host::Vec3 SquareCentre(int square) {
  const int column = square % 8, row = square / 8;
  return {static_cast<float>(column) * 0.1f - 0.35f, 0, 0.35f - static_cast<float>(row) * 0.1f};
}
