// The hot paths of the searches allocate nothing: counted by replacing the
// global allocation functions, so this test has an executable of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "Evaluation.h"
#include "TestBoards.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

TEST(HotPaths, CopyMakeGenerateAndEvaluateAllocateNothing) {
  Board board = GeneratedBoard("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  const long before = allocations.load();
  long moves = 0;
  for (int s = 0; s < 64; ++s) {
    const auto& piece = board.Squares[s].Piece;
    if (!piece || piece->PieceColor != board.WhoseMove) continue;
    for (std::uint8_t target : piece->ValidMoves) {
      Board copy = board.FastCopy();
      Board::MovePiece(copy, static_cast<std::uint8_t>(s), target, ChessPieceType::Queen);
      PieceValidMoves::GenerateValidMoves(copy);
      Evaluation::EvaluateBoardScore(copy);
      ++moves;
    }
  }
  EXPECT_EQ(moves, 48);
  EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
