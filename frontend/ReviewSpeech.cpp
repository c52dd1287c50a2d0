/*
 * Turns the state of a review into sentences for a screen reader, each returned once. Update
 * compares the review with what it remembers from the last call and returns only what is new, so
 * it can be called as often as wished. The wording of scores, progress and summary is borrowed
 * from ReviewScreen, which keeps speech and screen in agreement.
 */
#include "ReviewSpeech.h"

#include "ReviewScreen.h"

namespace {

const char* ClassWords(MoveClass moveClass) {
  switch (moveClass) {
    case MoveClass::Best: return "the best move";
    case MoveClass::Good: return "a good move";
    case MoveClass::Inaccuracy: return "an inaccuracy";
    case MoveClass::Mistake: return "a mistake";
    case MoveClass::Blunder: return "a blunder";
  }
  return "";
}

}  // namespace

std::string ReviewSpeech::MoveSpoken(const GameReview& review, int ply) {
  if (ply <= 0) return "The start";
  const Board& before = review.PositionAt(ply - 1);
  const bool white = before.WhoseMove == ChessPieceColor::White;
  std::string words = std::to_string(before.MoveCount + 1) + (white ? ". " : "... ") + review.San(ply);
  const auto verdict = review.Verdict(ply);
  if (!verdict) return words + ", not judged yet";
  words += std::string(", ") + ClassWords(verdict->Class);
  if (!verdict->Better.empty()) words += "; better was " + verdict->Better.front();
  // A mate is said in words; a value needs saying what it is.
  return words + (verdict->After.Mate ? "; " : "; evaluation ") + ReviewScreen::EvaluationWords(verdict->After);
}

std::vector<std::string> ReviewSpeech::Update(const GameReview& review) {
  std::vector<std::string> said;
  if (review_ != &review) {
    review_ = &review;
    // No ply or quarter equals -1, so both the move and the progress are spoken for a new review.
    ply_ = -1;
    quarter_ = -1;
  }
  const int ply = review.Ply();
  const bool judged = ply > 0 && review.Verdict(ply).has_value();
  if (ply != ply_ || (judged && !verdictSaid_)) {
    said.push_back(MoveSpoken(review, ply));
    ply_ = ply;
    // The start never gets a verdict, so it counts as said; otherwise the move is repeated once
    // its verdict arrives.
    verdictSaid_ = ply == 0 || judged;
  }
  const int plies = review.Plies();
  if (plies == 0) return said;
  // Whole-number division: of 10 plies, 3 judged give 12 / 10 = 1 and 5 give 2.
  const int quarter = review.Complete() ? 4 : 4 * review.Judged() / plies;
  if (quarter != quarter_) {
    quarter_ = quarter;
    if (quarter < 4) {
      said.push_back(ReviewScreen::ProgressWords(review));
    } else {
      std::string summary = ReviewScreen::SummaryWords(review);
      if (const auto line = summary.find('\n'); line != std::string::npos) summary.replace(line, 1, "; ");
      said.push_back("Every move judged. " + summary);
    }
  }
  return said;
}
