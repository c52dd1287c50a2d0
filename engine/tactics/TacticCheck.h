#pragma once

#include <cstddef>
#include <string>

#include "Tactic.h"

namespace strong {
class StrongSearch;
}

// The set's own check, the same for the maker and the tests: at every one of
// the player's moves the full-strength search, from a cleared table at a fixed
// depth, ranks the line's move first, ahead of the next best move by a clear
// margin (a mate against no mate counts as clear; a longer mate as another
// solution). A move that is the only legal one passes.
namespace tactic_check {

constexpr int kDepth = 8;
constexpr std::size_t kHashMegabytes = 16;  // a table's size can change what a search finds
constexpr int kMarginCentipawns = 200;

// Empty when the tactic passes; else which move fails and why.
// The maker asks for a wider margin than the check, so a small change in the
// search does not at once drop a shipped tactic below it.
std::string Check(strong::StrongSearch& search, const Tactic& tactic, int margin = kMarginCentipawns);
constexpr int kMakerMarginCentipawns = kMarginCentipawns + 100;

}  // namespace tactic_check
