#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class Host;
}
class PuzzleScreen;

// The game screen (and the puzzles' board) for a screen reader, beside the host's mirror of buttons and
// texts: the board as 64 named squares where they are drawn (JSON for the
// page; a square says its piece, the last move and a king in check), and what
// a player should hear, once each: a picked-up piece's targets, every move in words, the
// computer's thinking, the promotion prompt, the end of the game and a
// continued game's turn. Main thread, once per frame after the host's.
class AccessibleGame {
 public:
  struct Update {
    std::string board;                   // the board's JSON when it changed, else empty ("null": no board)
    std::vector<std::string> announced;  // what to say now, in order
  };
  Update update(host::Host& game, float pixelRatio);

 private:
  Update puzzleUpdate(host::Host& game, const PuzzleScreen& puzzle, float pixelRatio);
  const void* engine_ = nullptr;  // the game whose moves were counted
  std::size_t moves_ = 0;
  int selected_ = -1;  // the picked-up piece's square, whose targets were said
  bool thinking_ = false, promoting_ = false, ended_ = false;
  std::string lastStatus_;
  std::string board_;
};
