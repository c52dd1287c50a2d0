// Time to build the built-in opening book, parsing every move token, as every
// new engine and new game does; and one lookup of the last entry's position,
// the longest scan a book move costs.
//
//   chess-book-bench [runs]      (default 200; the best run counts)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Board.h"
#include "Book.h"
#include "Engine.h"
#include "MoveArrays.h"
#include "PieceValidMoves.h"

namespace {

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
  if (runs < 1) {
    std::fprintf(stderr, "usage: %s [runs]\n", argv[0]);
    return 2;
  }

  double bestLoad = 1e300, totalLoad = 0;
  std::size_t entries = 0, moves = 0;
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    const std::vector<OpeningMove> book = Book::PopulateOpeningBook();
    const double elapsed = MicrosecondsSince(start);
    bestLoad = elapsed < bestLoad ? elapsed : bestLoad;
    totalLoad += elapsed;
    entries = book.size();
    moves = 0;
    for (const OpeningMove& entry : book) moves += entry.Moves.size();
  }

  PieceMoves::InitiateChessPieceMotion();
  const std::vector<OpeningMove> book = Book::PopulateOpeningBook();
  Board last(book.back().StartingFEN);
  PieceValidMoves::GenerateValidMoves(last);
  double bestLookup = 1e300;
  bool found = false;
  for (int run = 0; run < runs; ++run) {
    MoveContent move;
    const auto start = Clock::now();
    found = Engine::FindPlayBookMove(move, last, book);
    const double elapsed = MicrosecondsSince(start);
    bestLookup = elapsed < bestLookup ? elapsed : bestLookup;
  }

  std::printf("built-in book: %zu entries, %zu moves\n", entries, moves);
  std::printf("load (PopulateOpeningBook): best %.1f us, mean %.1f us over %d runs\n", bestLoad, totalLoad / runs,
              runs);
  std::printf("lookup of the last entry (FindPlayBookMove): best %.1f us%s\n", bestLookup,
              found ? "" : " (not found!)");
  return found ? 0 : 1;
}
