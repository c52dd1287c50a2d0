#pragma once

#include <cstdint>

// Captured pieces by colour and kind: the White counters count captured White
// pieces. Kings are never captured.
struct PiecesTaken {
  std::int32_t WhiteQueen = 0;
  std::int32_t WhiteRook = 0;
  std::int32_t WhiteBishop = 0;
  std::int32_t WhiteKnight = 0;
  std::int32_t WhitePawn = 0;
  std::int32_t BlackQueen = 0;
  std::int32_t BlackRook = 0;
  std::int32_t BlackBishop = 0;
  std::int32_t BlackKnight = 0;
  std::int32_t BlackPawn = 0;
};
