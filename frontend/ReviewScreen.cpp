/*
 * Runs the review screen: it rebuilds a game from three settings strings, has a worker judge its
 * moves and keeps the widgets in step with the shown ply. Open stores the strings and loads the
 * scene, start reads them back and begins the judging, and onDestroy stops it. Keys, buttons,
 * pointer and move list all just change the ply inside the shared GameReview; Show then derives
 * every widget from that ply and the verdicts so far. Show runs each frame, so the costly steps
 * (painting, the search for a legal move) remember what they were last done for.
 */
#include "ReviewScreen.h"

#include <algorithm>
#include <cmath>

#include "LegalMoves.h"
#include "PieceValidMoves.h"
#include "ReviewPictures.h"
#include "StoredGame.h"
#include "TextFields.h"
#include "host/Host.h"
#include "host/gui/Design.h"

namespace {

// Each position is searched for a quarter of a second (two for a move that
// is not the search's choice): a forty-move game is judged in half a minute.
constexpr AnalysisLimits kReviewLimits{0, 250, 1};
// How soon the screen looks again for verdicts while the worker judges.
constexpr double kJudgingLook = 0.1;

// Changes only an ASCII a to z; an empty text or another first character comes back as it was.
std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// The arrow's texture keeps this size whatever the window does: LayOutBoard stretches it over the
// board, and both are square, so the arrow is not distorted.
constexpr int kArrowSize = 384;

std::shared_ptr<host::Sprite> Picture(const std::string& name, int width, int height) {
  auto sprite = std::make_shared<host::Sprite>();
  sprite->name = name;
  sprite->texture = std::make_shared<host::Texture>(name, width, height);
  return sprite;
}

// False for checkmate and stalemate alike. The walk does not stop at the first move found, so Show
// asks only when the ply changes.
bool HasLegalMove(const Board& position) {
  Board copy = position;  // a copy leaves the moves behind
  PieceValidMoves::GenerateValidMoves(copy);
  bool any = false;
  ForEachLegalMove(copy, [&](std::uint8_t, std::uint8_t, Board&) { any = true; });
  return any;
}

std::string Percent(double value) { return std::to_string(static_cast<int>(std::lround(value))) + "%"; }

}  // namespace

// The settings carry the game across the scene change, so they are written before the load; start
// reads the same keys.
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
  // The screen opens on the final position, not on the start.
  review_->ToEnd();
  review_->StartJudging(MakePositionAnalyser(), kReviewLimits);
  moves_.clear();
  for (int ply = 1; ply <= review_->Plies(); ++ply) {
    // A move's number and side come from the position before it, so ply 1 looks at position 0. Row
    // n - 1 of the list is therefore ply n, which onGUI relies on.
    const Board& before = review_->PositionAt(ply - 1);
    moves_.push_back({before.MoveCount + 1, before.WhoseMove == ChessPieceColor::White, review_->San(ply)});
  }
  // Made before the first Show, since ShowPictures leaves the arrow alone while it has no sprite.
  if (Arrow != nullptr) Arrow->sprite = Picture("BetterMoveArrow", kArrowSize, kArrowSize);
  Show();
}

// The review is shared and could outlive this component, so the judging is stopped explicitly
// instead of being left to the pointer's release.
void ReviewScreen::onDestroy() {
  if (review_) review_->StopJudging();
}

// Input is taken first and Show comes last, so a step is visible in the same frame.
void ReviewScreen::update() {
  const host::Input& input = host().input();
  TakePointer();
  if (review_) {
    // The arrows step through the game, not round the buttons.
    for (host::Key key : {host::Key::Left, host::Key::Right, host::Key::Up, host::Key::Down})
      if (input.keyPressedThisFrame(key)) host().gui().claimKeys();
    if (input.keyPressedThisFrame(host::Key::Right)) review_->Next();
    if (input.keyPressedThisFrame(host::Key::Left)) review_->Previous();
    if (input.keyPressedThisFrame(host::Key::Home) || input.keyPressedThisFrame(host::Key::Up)) review_->ToStart();
    if (input.keyPressedThisFrame(host::Key::End) || input.keyPressedThisFrame(host::Key::Down)) review_->ToEnd();
  }
  if (input.keyPressedThisFrame(host::Key::Escape)) {
    host().loadScene(host().settings().getString(kBackKey, "Library"));
    // The scene is being left, so neither the wake-up nor the redraw is wanted.
    return;
  }
  // The worker's verdicts come in without an event: an idle loop would show none of them.
  if (review_ && !review_->Complete()) host().wakeWithin(kJudgingLook);
  Show();
}

// True means the message was handled. The four stepping names fall through to the Show at the end;
// Back and PlayFromHere return early because they go to another scene. Before start has made the
// review, every name is refused.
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
  } else if (name == "PlayFromHere") {
    PlayFromHere();
    return true;
  } else {
    return false;
  }
  Show();
  return true;
}

// Where the press began decides what a gesture means, not where the pointer is now. A press on the
// graph scrubs for as long as it is held; one on the board counts only at its release, so a swipe
// turns a single position however long it lasts.
void ReviewScreen::TakePointer() {
  const host::Input& input = host().input();
  if (!review_ || (!input.pointerHeld() && !input.pointerReleasedThisFrame())) return;
  const host::Vec2 from = input.pressPosition(), at = input.pointerPosition();
  // The graph follows the finger from where it was pressed on it.
  if (Graph != nullptr && Graph->gameObject().activeInHierarchy()) {
    const host::Rect graph = Graph->pixelRect();
    if (graph.contains(from) && graph.width > 0) {
      // Only the press was tested against the graph, so a finger dragged off its side gives a
      // fraction below 0 or above 1. With the graph at x = 100 and 400 wide, a pointer at 300
      // gives 0.5.
      review_->JumpTo(review_pictures::PlyAt((at.x - graph.x) / graph.width, review_->Plies()));
      return;
    }
  }
  // A sideways swipe over the board turns to the next position (to the left) or back.
  if (!input.pointerReleasedThisFrame() || !boardPixels_.contains(from)) return;
  const host::Vec2 to = input.releasePosition();
  const float dx = to.x - from.x, dy = to.y - from.y;
  // Keeps taps and mostly vertical drags from turning the position. On a board 800 pixels wide a
  // swipe must cover 96 pixels, and one of 120 may stray at most 80 up or down; the floor of 16
  // pixels matters on boards narrower than about 133.
  if (std::abs(dx) < std::max(16.0f, 0.12f * boardPixels_.width) || std::abs(dx) < 1.5f * std::abs(dy)) return;
  if (dx < 0) {
    review_->Next();
  } else {
    review_->Previous();
  }
}

void ReviewScreen::onGUI() {
  if (!review_ || MoveListPanel == nullptr || !MoveListPanel->gameObject().activeInHierarchy()) return;
  const host::Rect panel = MoveListPanel->pixelRect();
  const float inset = 0.2f * std::min(panel.height, host::Widget::scaledToScreen(24));
  // The full inset is taken off at the left and right, but only half of it above and below.
  const host::Rect inside{panel.x + inset, panel.y + inset / 2, panel.width - 2 * inset, panel.height - inset};
  const host::Font font = host().fonts().font("DejaVuSans", std::round(host::Widget::scaledToScreen(20)));
  const int shown = review_->Ply();
  // Rows count from 0 and plies from 1: ply 5 marks row 4, and the start position marks none. The
  // tap below makes the reverse step.
  moveList_.Mark(shown > 0 ? std::optional<std::size_t>(static_cast<std::size_t>(shown - 1)) : std::nullopt);
  moveList_.draw(host().gui(), &host().input(), inside, font, moves_);
  if (const auto tapped = moveList_.Tapped()) {
    review_->JumpTo(static_cast<int>(*tapped) + 1);
    host().wakeWithin(0);  // this frame's widgets are drawn: the next one shows the move
  }
}

void ReviewScreen::PlayFromHere() {
  // Checked here as well as by hiding the button, because this method is public and can also be
  // reached by message.
  if (!review_ || !HasLegalMove(review_->Position())) return;
  host().settings().setString(stored_game::kStartFrom, Board::Fen(false, review_->Position()));
  host().loadScene("Options");
}

std::string ReviewScreen::ProgressWords(const GameReview& review) {
  return review.Complete()
             ? "Every move judged"
             : "Judging the moves: " + std::to_string(review.Judged()) + " of " + std::to_string(review.Plies());
}

// The sign of Mate tells who mates: 3 gives "White mates in 3", -3 gives "Black mates in 3", and 0
// means the mate is already on the board. A plain value gets a plus unless it already starts with
// a minus.
std::string ReviewScreen::EvaluationWords(const PositionScore& whiteView) {
  if (!whiteView.Mate) {
    const std::string text = EvalText(whiteView);
    return text[0] == '-' ? text : "+" + text;
  }
  if (*whiteView.Mate == 0) return "checkmate";
  const int moves = *whiteView.Mate > 0 ? *whiteView.Mate : -*whiteView.Mate;
  return std::string(*whiteView.Mate > 0 ? "White" : "Black") + " mates in " + std::to_string(moves);
}

std::string ReviewScreen::MoveWords(const GameReview& review, int ply) {
  if (ply <= 0) return "The start";
  // Numbered from the start position's move number: a game from a position need not start at move 1 with White.
  const Board& before = review.PositionAt(ply - 1);
  const int number = before.MoveCount + 1;
  const bool white = before.WhoseMove == ChessPieceColor::White;
  return "Move " + std::to_string(ply) + " of " + std::to_string(review.Plies()) + ": " + std::to_string(number) +
         (white ? ". " : "... ") + review.San(ply);
}

// Ply 0 has no move to judge, so it gets a hint instead, and a different one when the game is
// empty.
std::string ReviewScreen::VerdictWords(const GameReview& review, int ply) {
  if (ply <= 0) return review.Plies() == 0 ? "No moves to review" : "Step forward to see each move's verdict";
  const auto verdict = review.Verdict(ply);
  if (!verdict) return "Not judged yet";
  std::string words = Capitalised(MoveClassName(verdict->Class)) + ", " + EvaluationWords(verdict->After);
  if (!verdict->Better.empty()) {
    words += ". Better was " + verdict->Better.front();
    // The first entry of Better is the move itself, the others its continuation: Bc5 and Nf3 end
    // the text with "Better was Bc5 (then Nf3)".
    if (verdict->Better.size() > 1) {
      words += " (then";
      for (std::size_t i = 1; i < verdict->Better.size(); ++i) words += " " + verdict->Better[i];
      words += ")";
    }
  }
  return words;
}

std::string ReviewScreen::SummaryWords(const GameReview& review) {
  // Only the classes a side has: a line each that fits a phone.
  auto side = [&](const char* name, ChessPieceColor color) {
    const SideSummary s = review.Summary(color);
    std::string words = std::string(name) + ": ";
    auto count = [&](int n, const char* one, const char* many) {
      // Every entry ends in a comma and a space, since the accuracy always follows as the last
      // item.
      if (n > 0) words += std::to_string(n) + " " + (n == 1 ? one : many) + ", ";
    };
    count(s.Blunders, "blunder", "blunders");
    count(s.Mistakes, "mistake", "mistakes");
    count(s.Inaccuracies, "inaccuracy", "inaccuracies");
    if (s.Blunders + s.Mistakes + s.Inaccuracies == 0) words += "no mistakes, ";
    return words + "accuracy " + Percent(s.Accuracy);
  };
  return side("White", ChessPieceColor::White) + "\n" + side("Black", ChessPieceColor::Black);
}

void ReviewScreen::LayOutBoard() {
  // At least one pixel, as the fractions below are divided by these sizes.
  const float width = static_cast<float>(std::max(1, host().screenWidth()));
  const float height = static_cast<float>(std::max(1, host().screenHeight()));
  const host::Rect& place = width > height ? BoardRect : TallBoardRect;
  // The largest square inside the place, in pixels, then back to fractions.
  const float side = std::min(place.width * width, place.height * height);
  const float left = place.x * width + (place.width * width - side) / 2;
  const float top = place.y * height + (place.height * height - side) / 2;
  const float cell = side / 8;
  // Kept in pixels for TakePointer, which runs before Show and so tests a swipe against the
  // previous layout.
  boardPixels_ = {left, top, side, side};
  if (Arrow != nullptr) Arrow->screenFraction = {left / width, top / height, side / width, side / height};
  for (int index = 0; index < 64; ++index) {
    // Index 0 is the top left: 12 lands in row 1, column 4, counted from 0.
    const host::Rect r{(left + cell * static_cast<float>(index % 8)) / width,
                       (top + cell * static_cast<float>(index / 8)) / height, cell / width, cell / height};
    if (Squares[index] != nullptr) Squares[index]->screenFraction = r;
    if (Pieces[index] != nullptr) Pieces[index]->screenFraction = r;
  }
  if (BarBlack != nullptr) {
    const float barWidth = std::max(cell / 3, 6.0f);
    // The bar stands a quarter of a cell to the left of the board and is as tall. BarRect is
    // stored because Show cuts White's share out of it.
    BarRect = {(left - barWidth - cell / 4) / width, top / height, barWidth / width, side / height};
    BarBlack->screenFraction = BarRect;
    if (BarFrame != nullptr) {
      const float rim = std::max(1.5f, barWidth / 8);
      BarFrame->screenFraction = {BarRect.x - rim / width, BarRect.y - rim / height, BarRect.width + 2 * rim / width,
                                  BarRect.height + 2 * rim / height};
    }
  }
}

// Safe to repeat at any time: it reads the review and changes only what is displayed. LayOutBoard
// goes first because the white bar below is measured from BarRect.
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
      // Relies on MoveClass being ordered from best to worst, so that Mistake and anything after
      // it turn the move's two squares red instead of yellow.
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
    // The sprites run from pawn to king while the piece types count the other way, hence 5 minus
    // the type: color 0 with type 5 gives sprite 0, color 1 with type 0 gives 11, the last of the
    // twelve.
    const auto sprite = static_cast<std::size_t>(6 * static_cast<int>(square.Piece->PieceColor) + 5 -
                                                 static_cast<int>(square.Piece->PieceType));
    if (sprite < PieceSprites.size()) Pieces[index]->sprite = PieceSprites[sprite];
  }
  // White's expected score as White's share of the bar, from the bottom.
  if (BarWhite != nullptr) {
    const auto value = review.Evaluation(review.Ply());
    // Without an evaluation the bar stands at half. A share of 0.7 starts 30% down the bar and
    // fills the 70% beneath.
    const float share = value ? static_cast<float>(ExpectedScore(*value)) : 0.5f;
    BarWhite->screenFraction = {BarRect.x, BarRect.y + BarRect.height * (1 - share), BarRect.width,
                                BarRect.height * share};
  }
  if (MoveText != nullptr) MoveText->text = MoveWords(review, review.Ply());
  if (VerdictText != nullptr) VerdictText->text = VerdictWords(review, review.Ply());
  if (ProgressText != nullptr) ProgressText->text = ProgressWords(review);
  if (SummaryText != nullptr) SummaryText->text = SummaryWords(review);
  // A ply's position does not change, so the answer holds until the ply does; the initial -1
  // matches no ply and forces the first check.
  if (PlayFromHereButton != nullptr && review.Ply() != playablePly_) {
    playablePly_ = review.Ply();
    PlayFromHereButton->setActive(HasLegalMove(position));
  }
  ShowPictures();
}

void ReviewScreen::ShowPictures() {
  const GameReview& review = *review_;
  const int ply = review.Ply(), judged = review.Judged();
  if (Graph != nullptr) {
    // Painted at the size it is drawn: the picture fills its place, and a tap's place on it is its ply's.
    const host::Rect place = Graph->pixelRect();
    // The lower bounds keep the texture from being empty while the graph has no size yet, the
    // upper ones limit its memory; beyond them the picture is stretched.
    const int w = std::clamp(static_cast<int>(place.width), 8, 2048),
              h = std::clamp(static_cast<int>(place.height), 4, 512);
    if (!Graph->sprite || Graph->sprite->texture->width() != w || Graph->sprite->texture->height() != h) {
      Graph->sprite = Picture("EvaluationGraph", w, h);
      // A new texture has nothing on it. No count of judged moves equals -1, so the test below is
      // sure to repaint.
      graphJudged_ = -1;
    }
  }
  if (Graph != nullptr && (judged != graphJudged_ || ply != graphPly_)) {
    graphJudged_ = judged;
    graphPly_ = ply;
    std::vector<std::optional<MoveClass>> classes;
    for (int n = 1; n <= review.Plies(); ++n) {
      const auto verdict = review.Verdict(n);
      // Moves not judged yet still get an empty entry, or the later classes would slip onto the
      // wrong plies.
      classes.push_back(verdict ? std::optional<MoveClass>(verdict->Class) : std::nullopt);
    }
    const host::design::Palette& palette = host::design::Current();
    review_pictures::PaintGraph(
        *Graph->sprite->texture, review_pictures::WhiteShares(review), classes, ply,
        {host::Color::rgb(0xf4f4f4), host::Color::rgb(0x202020), palette.surface, host::Color::rgb(0x808080),
         palette.accent, host::Color::rgb(0xe8a040), host::Color::rgb(0xe04030)});
  }
  if (Arrow == nullptr || !Arrow->sprite) return;
  const auto verdict = review.Verdict(ply);
  const auto better = verdict ? verdict->BetterMove : std::nullopt;
  Arrow->gameObject().setActive(better.has_value());
  // Set only once an arrow is painted, so a ply whose verdict arrives late still gets its own.
  // Coming back to that ply after one without a better move just shows the texture again.
  if (!better || ply == arrowPly_) return;
  arrowPly_ = ply;
  review_pictures::PaintArrow(*Arrow->sprite->texture, better->Src, better->Dst, host::Color::rgb(0x2f9e44, 0.8f));
}
