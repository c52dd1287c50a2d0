#pragma once

#include <string>
#include <vector>

#include "Tactic.h"
#include "strong/Position.h"

// One tactic being solved: the player's move is checked against the line; a
// right one is answered with the defence's reply, a wrong one is refused and
// the position stays for a retry. Any mate the player gives also solves it.
class TacticSession {
 public:
  enum class Verdict { Illegal, Wrong, Right, Solved };
  struct Answer {
    Verdict verdict = Verdict::Illegal;
    std::string reply;  // the defence's move, played, after a right move
  };

  explicit TacticSession(Tactic tactic);

  Answer Play(const std::string& move);  // a coordinate move, "e2e4", "e7e8q"
  // Plays the rest of the line; the puzzle counts as failed.
  void ShowSolution();

  const Tactic& Puzzle() const { return tactic_; }
  const strong::Position& Position() const { return position_; }
  std::string Fen() const { return position_.Fen(); }
  const std::string& NextMove() const;  // the player's expected move; empty once solved
  std::string HintSquare() const;       // the square the next move starts from
  int PlayerColor() const { return player_; }
  bool Solved() const { return done_; }
  // Solved with no wrong move, no hint and no solution shown: what the rating counts.
  bool Clean() const { return done_ && !slipped_; }
  bool Slipped() const { return slipped_; }
  void NoteHint() { slipped_ = true; }
  const std::vector<std::string>& Played() const { return played_; }

 private:
  Tactic tactic_;
  strong::Position position_;
  std::vector<std::string> played_;
  std::size_t next_ = 0;
  int player_ = 0;
  bool done_ = false;
  bool slipped_ = false;
};
