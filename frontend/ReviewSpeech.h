#pragma once

#include <string>
#include <vector>

#include "GameReview.h"

// What a screen reader hears on the review screen, each once: the shown move
// with its verdict and the evaluation as the player steps ("12. Nxe5, a
// mistake; better was Bd3; evaluation -1.20"), the verdict again when the worker brings
// it for the move still shown, the judging's progress at each quarter of the
// game rather than at every move judged (a long game would drown the moves),
// and each side's summary once every move is judged.
class ReviewSpeech {
 public:
  // What to say since the last call, in order; a review not seen before
  // starts afresh.
  std::vector<std::string> Update(const GameReview& review);

  // "12... Nxe5, a blunder; better was Bd3; White mates in 2", "The start",
  // or "12. Nxe5, not judged yet".
  static std::string MoveSpoken(const GameReview& review, int ply);

 private:
  const GameReview* review_ = nullptr;
  int ply_ = -1;
  bool verdictSaid_ = false;  // the shown move's verdict was in what was said
  int quarter_ = -1;          // the last quarter of the judging said
};
