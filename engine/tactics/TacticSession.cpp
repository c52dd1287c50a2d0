/*
 * Walks a player through a tactic's line. Between calls next_ points at the player's expected
 * move, because Play consumes that move and the defence's reply together, advancing position_ and
 * played_ in step. Once done_ is set, Play answers Illegal and changes nothing.
 */
#include "TacticSession.h"

#include "strong/MoveGen.h"

namespace {

bool Mated(const strong::Position& position) {
  strong::MoveList moves;
  strong::GenerateLegal(position, moves);
  // Without the check test, stalemate would count as mate.
  return moves.size == 0 && position.InCheck();
}

}  // namespace

TacticSession::TacticSession(Tactic tactic) : tactic_(std::move(tactic)) {
  position_.SetFen(tactic_.fen);
  player_ = position_.SideToMove();
}

const std::string& TacticSession::NextMove() const {
  static const std::string none;
  return done_ || next_ >= tactic_.line.size() ? none : tactic_.line[next_];
}

std::string TacticSession::HintSquare() const {
  return NextMove().substr(0, std::min<std::size_t>(2, NextMove().size()));
}

TacticSession::Answer TacticSession::Play(const std::string& move) {
  Answer answer;
  if (done_ || position_.ParseMove(move) == strong::NoMove) return answer;
  const std::string& expected = tactic_.line[next_];
  // The move is tried on a copy, so a wrong one leaves position_ ready for a retry.
  strong::Position after = position_;
  after.PlayText(move);
  if (move != expected && !Mated(after)) {
    slipped_ = true;
    answer.verdict = Verdict::Wrong;
    return answer;
  }
  position_ = after;
  played_.push_back(move);
  next_ += 1;
  // Another mate ends the puzzle even with line moves left.
  if (move != expected || next_ >= tactic_.line.size()) {
    done_ = true;
    answer.verdict = Verdict::Solved;
    return answer;
  }
  answer.reply = tactic_.line[next_++];
  position_.PlayText(answer.reply);
  played_.push_back(answer.reply);
  answer.verdict = Verdict::Right;
  return answer;
}

void TacticSession::ShowSolution() {
  // Set before the moves are played, so the finished puzzle never reads as Clean.
  slipped_ = true;
  while (!done_) Play(tactic_.line[next_]);
}
