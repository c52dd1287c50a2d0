// The FEN reader behind its validation: any text FenProblem accepts must set up
// a board the move generator, the legality test and the FEN writer handle, and
// the written FEN must pass the validation again and read back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Board.h"
#include "FenValidation.h"
#include "LegalMoves.h"
#include "PieceValidMoves.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fen(reinterpret_cast<const char*>(data), size);
  if (FenProblem(fen)) return 0;

  Board board(fen);
  PieceValidMoves::GenerateValidMoves(board);
  for (const CoordinateMove& move : LegalMoves(board)) {
    if (!PlayLegalMove(board, move)) std::abort();  // a listed legal move was refused
  }

  const std::string written = Board::Fen(false, board);
  if (FenProblem(written)) std::abort();
  if (Board::Fen(false, Board(written)) != written) std::abort();
  return 0;
}
