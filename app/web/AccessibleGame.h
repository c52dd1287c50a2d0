#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class Host;
}
class Engine;

// The game screen for a screen reader, beside the host's mirror of buttons and
// texts: the board as 64 named squares where they are drawn (JSON for the
// page), and what a player should hear, once each: every move in words, the
// computer's thinking, the promotion prompt, the end of the game and a
// continued game's turn. Main thread, once per frame after the host's.
class AccessibleGame {
 public:
  struct Update {
    std::string board;      // the board's JSON when it changed, else empty ("null": no board)
    std::vector<std::string> announced;  // what to say now, in order
  };
  Update update(host::Host& game, float pixelRatio);

  // A move typed as "e4", "Nf3", "exd5", "O-O", "e7e8q" or "e8=Q": the board
  // squares to tap (from, to) and the promotion piece's letter, or false when
  // the text names no legal move of the side to move (or names two).
  struct TypedMove {
    int from = -1, to = -1;
    char promotion = 0;  // 'Q', 'R', 'B', 'N' or 0
  };
  static bool ResolveMove(Engine& engine, std::string_view text, TypedMove& move);

  // "White plays e4", "Black plays knight takes f6, check": a move's short
  // algebraic text in words.
  static std::string MoveInWords(bool white, std::string_view san, bool check, bool mate);

 private:
  const void* engine_ = nullptr;  // the game whose moves were counted
  std::size_t moves_ = 0;
  bool thinking_ = false, promoting_ = false, ended_ = false;
  std::string lastStatus_;
  std::string board_;
};
