#pragma once

#include <string>
#include <vector>

#include "ReviewSpeech.h"

namespace host {
class Host;
}

// The review screen for a screen reader, beside the host's mirror of its
// buttons and texts: the shown position as the page's 8 x 8 grid of named
// squares (the shown move's squares marked, no move field), and what
// ReviewSpeech says as the player steps and the worker judges. Main thread,
// once per frame after the host's.
class AccessibleReview {
 public:
  struct Update {
    std::string board;                   // the board's JSON when it changed, else empty ("null": no review)
    std::vector<std::string> announced;  // what to say now, in order
  };
  Update update(host::Host& game, float pixelRatio);

 private:
  ReviewSpeech speech_;
  bool open_ = false;
  std::string board_ = "null";
};
