#pragma once

#include <memory>
#include <vector>

#include "Board.h"
#include "LegalMoves.h"
#include "MoveVerdict.h"

// What an analysis asks of a search: the value of a position for its side to
// move and the line it expects, within the limits given.
struct AnalysisLimits {
  int Depth = 0;          // deepest full depth; 0: as deep as the time allows
  int MillisPerMove = 0;  // time for one position; 0: no bound but the depth
  int Threads = 1;
};

struct PositionAnalysis {
  PositionScore Score;               // for the side to move
  std::vector<CoordinateMove> Line;  // legal from the position; empty when it has no move
  int Depth = 0;                     // the full depth the value comes from; 0 without a search
};

class PositionAnalyser {
 public:
  virtual ~PositionAnalyser() = default;
  // position has its moves generated. A position without a legal move is
  // scored by the rules (mated, or 0 for a stalemate) without a search.
  virtual PositionAnalysis Analyse(const Board& position, const AnalysisLimits& limits) = 0;
  // From any thread: the search under way, if any, ends soon with what it has.
  virtual void Stop() {}
};

// The full-strength search (engine/strong), to the depth or for the time given.
std::unique_ptr<PositionAnalyser> MakePositionAnalyser();
