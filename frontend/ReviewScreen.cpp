#include "ReviewScreen.h"

#include <algorithm>
#include <cmath>

#include "TextFields.h"
#include "host/Host.h"

namespace {

// Each position is searched for a quarter of a second (two for a move that
// is not the search's choice): a forty-move game is judged in half a minute.
constexpr AnalysisLimits kReviewLimits{0, 250, 1};
// How soon the screen looks again for verdicts while the worker judges.
constexpr double kJudgingLook = 0.1;

std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// "White mates in 2", "checkmate", "+0.35" (White's side).
std::string EvaluationWords(const PositionScore& whiteView) {
  if (!whiteView.Mate) {
    const std::string text = EvalText(whiteView);
    return text[0] == '-' ? text : "+" + text;
  }
  if (*whiteView.Mate == 0) return "checkmate";
  const int moves = *whiteView.Mate > 0 ? *whiteView.Mate : -*whiteView.Mate;
  return std::string(*whiteView.Mate > 0 ? "White" : "Black") + " mates in " + std::to_string(moves);
}

std::string Percent(double value) { return std::to_string(static_cast<int>(std::lround(value))) + "%"; }

}  // namespace

void ReviewScreen::Open(host::Host& host, const std::string& startFen, const std::string& moves,
                        const std::string& backScene) {
  host.settings().setString(kStartKey, startFen);
  host.settings().setString(kMovesKey, moves);
  host.settings().setString(kBackKey, backScene);
  host.loadScene("Review");
}

void ReviewScreen::start() {
  const host::SettingsStore& settings = host().settings();
  std::vector<CoordinateMove> moves;
  for (const std::string& word : SplitIntoWords(settings.getString(kMovesKey))) {
    const auto move = ParseCoordinate(word);
    if (!move) break;
    moves.push_back(*move);
  }
  review_ = std::make_shared<GameReview>(settings.getString(kStartKey), moves);
  review_->ToEnd();
  review_->StartJudging(MakePositionAnalyser(), kReviewLimits);
  Show();
}

void ReviewScreen::onDestroy() {
  if (review_) review_->StopJudging();
}

void ReviewScreen::update() {
  const host::Input& input = host().input();
  if (review_) {
    if (input.keyPressedThisFrame(host::Key::Right)) review_->Next();
    if (input.keyPressedThisFrame(host::Key::Left)) review_->Previous();
    if (input.keyPressedThisFrame(host::Key::Home) || input.keyPressedThisFrame(host::Key::Up)) review_->ToStart();
    if (input.keyPressedThisFrame(host::Key::End) || input.keyPressedThisFrame(host::Key::Down)) review_->ToEnd();
  }
  if (input.keyPressedThisFrame(host::Key::Escape)) {
    host().loadScene(host().settings().getString(kBackKey, "Library"));
    return;
  }
  // The worker's verdicts come in without an event: an idle loop would show none of them.
  if (review_ && !review_->Complete()) host().wakeWithin(kJudgingLook);
  Show();
}

bool ReviewScreen::receiveMessage(std::string_view name, const host::MessageArgument&) {
  if (!review_) return false;
  if (name == "First") {
    review_->ToStart();
  } else if (name == "Previous") {
    review_->Previous();
  } else if (name == "Next") {
    review_->Next();
  } else if (name == "Last") {
    review_->ToEnd();
  } else if (name == "Back") {
    host().loadScene(host().settings().getString(kBackKey, "Library"));
    return true;
  } else {
    return false;
  }
  Show();
  return true;
}

std::string ReviewScreen::MoveWords(const GameReview& review, int ply) {
  if (ply <= 0) return "The start";
  const int number = (ply + 1) / 2;
  const bool white = review.PositionAt(ply - 1).WhoseMove == ChessPieceColor::White;
  return "Move " + std::to_string(ply) + " of " + std::to_string(review.Plies()) + ": " + std::to_string(number) +
         (white ? ". " : "... ") + review.San(ply);
}

std::string ReviewScreen::VerdictWords(const GameReview& review, int ply) {
  if (ply <= 0) return review.Plies() == 0 ? "No moves to review" : "Step forward to see each move's verdict";
  const auto verdict = review.Verdict(ply);
  if (!verdict) return "Not judged yet";
  std::string words = Capitalised(MoveClassName(verdict->Class)) + ", " + EvaluationWords(verdict->After);
  if (!verdict->Better.empty()) {
    words += ". Better was " + verdict->Better.front();
    if (verdict->Better.size() > 1) {
      words += " (then";
      for (std::size_t i = 1; i < verdict->Better.size(); ++i) words += " " + verdict->Better[i];
      words += ")";
    }
  }
  return words;
}

std::string ReviewScreen::SummaryWords(const GameReview& review) {
  auto side = [&](const char* name, ChessPieceColor color) {
    const SideSummary s = review.Summary(color);
    return std::string(name) + ": " + std::to_string(s.Blunders) + (s.Blunders == 1 ? " blunder, " : " blunders, ") +
           std::to_string(s.Mistakes) + (s.Mistakes == 1 ? " mistake, " : " mistakes, ") +
           std::to_string(s.Inaccuracies) + (s.Inaccuracies == 1 ? " inaccuracy, " : " inaccuracies, ") + "accuracy " +
           Percent(s.Accuracy);
  };
  return side("White", ChessPieceColor::White) + "\n" + side("Black", ChessPieceColor::Black);
}

void ReviewScreen::LayOutBoard() {
  const float width = static_cast<float>(std::max(1, host().screenWidth()));
  const float height = static_cast<float>(std::max(1, host().screenHeight()));
  const host::Rect& place = width > height ? BoardRect : TallBoardRect;
  // The largest square inside the place, in pixels, then back to fractions.
  const float side = std::min(place.width * width, place.height * height);
  const float left = place.x * width + (place.width * width - side) / 2;
  const float top = place.y * height + (place.height * height - side) / 2;
  const float cell = side / 8;
  for (int index = 0; index < 64; ++index) {
    const host::Rect r{(left + cell * static_cast<float>(index % 8)) / width,
                       (top + cell * static_cast<float>(index / 8)) / height, cell / width, cell / height};
    if (Squares[index] != nullptr) Squares[index]->screenFraction = r;
    if (Pieces[index] != nullptr) Pieces[index]->screenFraction = r;
  }
  if (BarBlack != nullptr) {
    const float barWidth = std::max(cell / 3, 6.0f);
    BarRect = {(left - barWidth - cell / 4) / width, top / height, barWidth / width, side / height};
    BarBlack->screenFraction = BarRect;
  }
}

void ReviewScreen::Show() {
  if (!review_) return;
  LayOutBoard();
  const GameReview& review = *review_;
  const Board& position = review.Position();
  const auto shown = review.ShownMove();
  const auto verdict = review.Verdict(review.Ply());
  for (int index = 0; index < 64; ++index) {
    const bool light = (index / 8 + index % 8) % 2 == 0;
    host::Color color = light ? host::Color::rgb(0xe8d5b0) : host::Color::rgb(0x9a6a44);
    const bool marked = shown && (shown->Src == index || shown->Dst == index);
    if (marked) {
      const bool bad = verdict && verdict->Class >= MoveClass::Mistake;
      color = bad ? (light ? host::Color::rgb(0xf0a090) : host::Color::rgb(0xc86050))
                  : (light ? host::Color::rgb(0xf2e27a) : host::Color::rgb(0xc8b040));
    }
    if (Squares[index] != nullptr) Squares[index]->color = color;
    if (Pieces[index] == nullptr) continue;
    const Square& square = position.Squares[static_cast<std::size_t>(index)];
    const bool has = square.Piece.has_value();
    Pieces[index]->gameObject().setActive(has);
    if (!has) continue;
    const auto sprite = static_cast<std::size_t>(6 * static_cast<int>(square.Piece->PieceColor) + 5 -
                                                 static_cast<int>(square.Piece->PieceType));
    if (sprite < PieceSprites.size()) Pieces[index]->sprite = PieceSprites[sprite];
  }
  // White's expected score as White's share of the bar, from the bottom.
  if (BarWhite != nullptr) {
    const auto value = review.Evaluation(review.Ply());
    const float share = value ? static_cast<float>(ExpectedScore(*value)) : 0.5f;
    BarWhite->screenFraction = {BarRect.x, BarRect.y + BarRect.height * (1 - share), BarRect.width,
                                BarRect.height * share};
  }
  if (MoveText != nullptr) MoveText->text = MoveWords(review, review.Ply());
  if (VerdictText != nullptr) VerdictText->text = VerdictWords(review, review.Ply());
  if (ProgressText != nullptr) {
    ProgressText->text = review.Complete() ? "Every move judged"
                                           : "Judging the moves: " + std::to_string(review.Judged()) + " of " +
                                                 std::to_string(review.Plies());
  }
  if (SummaryText != nullptr) SummaryText->text = SummaryWords(review);
}
