/*
 * Counts legal move paths by recursing on a single shared Position, pairing each Make with an
 * Unmake so the caller's position is restored.
 */
#include "StandardPerft.h"

#include "MoveGen.h"
#include "Position.h"

namespace strong {

std::uint64_t Perft(Position& position, int depth) {
  if (depth <= 0) return 1;
  MoveList list;
  // This list can hold illegal moves, hence the Legal test before each Make.
  GenerateMoves(position, list, GenAll);
  std::uint64_t total = 0;
  for (Move m : list) {
    if (!position.Legal(m)) continue;
    // At the last ply each legal move is one leaf, counted without being made.
    if (depth == 1) {
      ++total;
      continue;
    }
    position.Make(m);
    total += Perft(position, depth - 1);
    position.Unmake(m);
  }
  return total;
}

std::vector<std::pair<std::string, std::uint64_t>> PerftDivide(Position& position, int depth) {
  std::vector<std::pair<std::string, std::uint64_t>> counts;
  MoveList list;
  GenerateLegal(position, list);
  for (Move m : list) {
    position.Make(m);
    counts.emplace_back(MoveText(m), Perft(position, depth - 1));
    position.Unmake(m);
  }
  return counts;
}

}  // namespace strong
