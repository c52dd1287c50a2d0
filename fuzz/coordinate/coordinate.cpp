// The coordinate move-text readers: MoveContent's constructor (which may only
// throw std::invalid_argument) and ParseCoordinate, whose result must survive
// being written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "LegalMoves.h"
#include "MoveContent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    MoveContent move(text);
    (void)move.ToString();
  } catch (const std::invalid_argument&) {
  }

  if (const auto move = ParseCoordinate(text)) {
    if (move->Src >= 64 || move->Dst >= 64) std::abort();
    const auto again = ParseCoordinate(ToCoordinate(*move));
    if (!again || !(*again == *move)) std::abort();
  }
  return 0;
}
