/*
 * Turns the open review into the board's JSON and the sentences to say, once per call. The board
 * is sent only when its text differs from the last one, while the speech object is asked on every
 * call with a review open and keeps its own memory between them.
 */
#include "AccessibleReview.h"

#include "MoveWords.h"
#include "ReviewScreen.h"
#include "host/Host.h"
#include "host/backends/web/JsonText.h"

namespace {

// Index 0 is a8 and 63 is h1: 12 is column 4 of row 1, so e7.
std::string SquareName(int index) { return {static_cast<char>('a' + index % 8), static_cast<char>('8' - index / 8)}; }

// The squares where the screen draws them, in CSS pixels; the review's board is always seen from White's side.
std::string BoardJson(ReviewScreen& screen, float pixelRatio) {
  // Review() must not be null here; update calls this only while a review is open.
  const GameReview& review = *screen.Review();
  const Board& position = review.Position();
  const auto shown = review.ShownMove();
  std::string json = "{\"flipped\":false,\"selected\":null,\"hidden\":false,\"field\":false,\"squares\":[";
  for (int index = 0; index < 64; ++index) {
    const host::ImageWidget* drawn = screen.Squares[static_cast<std::size_t>(index)];
    if (drawn == nullptr) return "null";
    const host::Rect r = drawn->pixelRect();
    std::string name = SquareName(index) + ", ";
    const auto& piece = position.Squares[static_cast<std::size_t>(index)].Piece;
    if (piece) {
      name += piece->PieceColor == ChessPieceColor::White ? "white " : "black ";
      name += PieceWord(piece->PieceType);
    } else {
      name += "empty";
    }
    // Before any move is shown there is no value to compare, and no square is marked.
    if (shown && (shown->Src == index || shown->Dst == index)) name += ", last move";
    json += (index == 0 ? "{" : ",{");
    json += "\"sq\":" + host::json::Text(SquareName(index)) + ",\"name\":" + host::json::Text(name) +
            ",\"x\":" + host::json::Number(r.x / pixelRatio) + ",\"y\":" + host::json::Number(r.y / pixelRatio) +
            ",\"w\":" + host::json::Number(r.width / pixelRatio) +
            ",\"h\":" + host::json::Number(r.height / pixelRatio) + "}";
  }
  return json + "]}";
}

}  // namespace

AccessibleReview::Update AccessibleReview::update(host::Host& game, float pixelRatio) {
  Update out;
  host::GameObject* controller = game.scene().find("Review");
  ReviewScreen* screen = controller != nullptr ? controller->getComponent<ReviewScreen>() : nullptr;
  const bool open = screen != nullptr && screen->Review() != nullptr;
  // Each opening is a new review: its first move is news again.
  if (open && !open_) speech_ = ReviewSpeech();
  open_ = open;
  // board_ starts as null, so nothing is sent before the first review opens, and closing one sends
  // null once.
  const std::string board = open ? BoardJson(*screen, pixelRatio) : "null";
  if (board != board_) out.board = board_ = board;
  if (open) out.announced = speech_.Update(*screen->Review());
  return out;
}
