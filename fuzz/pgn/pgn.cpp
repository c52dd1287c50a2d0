// The PGN reader on any bytes: it ends, every game it accepts starts from a
// position the engine plays from and holds only legal moves, and each move's
// text as the engine writes it reads back to the same move.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Board.h"
#include "FenValidation.h"
#include "PgnReader.h"
#include "PieceValidMoves.h"
#include "SanMove.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PgnReader reader(std::string_view(reinterpret_cast<const char*>(data), size));
  int games = 0;
  while (auto reading = reader.Next()) {
    if (reading->Number != ++games) std::abort();
    if (!reading->Game) {
      if (reading->Problem.empty()) std::abort();  // a refusal always says why
      continue;
    }
    FenReading start = ReadFen(reading->Game->StartFen, FenCounter::FullMoves);
    if (!start.position) std::abort();
    Board board = std::move(*start.position);
    PieceValidMoves::GenerateValidMoves(board);
    for (const CoordinateMove& move : reading->Game->Moves) {
      const SanMatch again = MatchSan(board, SanText(board, move));
      if (!again.Move || !(*again.Move == move)) std::abort();
      auto after = PlayLegalMove(board, move);
      if (!after) std::abort();
      board = std::move(*after);
    }
  }
  return 0;
}
