#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GameReview.h"
#include "MoveList.h"
#include "MoveListView.h"
#include "host/Component.h"
#include "host/Sprite.h"
#include "host/widgets/ImageWidget.h"
#include "host/widgets/TextWidget.h"

// The review screen: a finished game stepped through on a flat board with
// the shown move marked, the engine's verdict on it in words as the worker
// fills the verdicts in, the better move as an arrow on the board, an
// evaluation bar, a graph of the whole game, the move list and each side's
// summary. The buttons and the arrow keys step; a tap (or drag) on the graph
// or a tap on a move in the list jumps there; a swipe across the board steps
// back or on. Play from here opens the New Game screen on the shown
// position. The game comes from the settings store's review keys
// (ReviewScreen::Open). Main thread only.
class ReviewScreen : public host::ComponentOf<ReviewScreen> {
 public:
  static constexpr std::string_view kKind = "ReviewScreen";
  static constexpr std::string_view kStartKey = "ReviewStartFEN";
  static constexpr std::string_view kMovesKey = "ReviewMoves";
  static constexpr std::string_view kBackKey = "ReviewBack";  // the scene Back returns to

  // Stores the game for the screen and opens it.
  static void Open(host::Host& host, const std::string& startFen, const std::string& moves,
                   const std::string& backScene);

  std::array<host::ImageWidget*, 64> Squares{};
  std::array<host::ImageWidget*, 64> Pieces{};
  std::vector<std::shared_ptr<host::Sprite>> PieceSprites;  // White pawn ... king, Black pawn ... king
  static constexpr host::Color kBarFrameColor = host::Color::rgb(0x808080);
  host::ImageWidget* BarFrame = nullptr;  // a rim round the bar
  host::ImageWidget* BarBlack = nullptr;  // the whole bar
  host::ImageWidget* BarWhite = nullptr;  // White's share, from the bottom
  host::Rect BarRect{};
  host::TextWidget* MoveText = nullptr;
  host::TextWidget* VerdictText = nullptr;
  host::TextWidget* ProgressText = nullptr;
  host::TextWidget* SummaryText = nullptr;
  host::ImageWidget* Graph = nullptr;          // the evaluation over the game, painted here
  host::ImageWidget* Arrow = nullptr;          // over the board: the better move
  host::ImageWidget* MoveListPanel = nullptr;  // the move list is drawn inside it
  host::GameObject* PlayFromHereButton = nullptr;
  host::Rect BoardRect{};      // fractions of a wide screen; the board is fitted square inside
  host::Rect TallBoardRect{};  // and of a tall one

  void start() override;
  void update() override;
  void onGUI() override;
  void onDestroy() override;
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;

  GameReview* Review() { return review_.get(); }
  // What the screen shows, for those that read it out: the ply (0: the start),
  // the game's plies, the moves judged so far and the progress in words.
  int ShownPly() const { return review_ ? review_->Ply() : 0; }
  int Plies() const { return review_ ? review_->Plies() : 0; }
  int Judged() const { return review_ ? review_->Judged() : 0; }
  host::Rect BoardPixels() const { return boardPixels_; }  // the squares, in pixels
  const MoveListView& MoveList() const { return moveList_; }
  // A new game from the shown position, in the New Game screen.
  void PlayFromHere();
  // "Judging the moves: 3 of 7", then "Every move judged".
  static std::string ProgressWords(const GameReview& review);
  // "3... Nf6", or "The start" before the first move.
  static std::string MoveWords(const GameReview& review, int ply);
  // "Blunder. Better was Bc5 (then ...)", or what is still missing.
  static std::string VerdictWords(const GameReview& review, int ply);
  // "White: 1 inaccuracy, accuracy 96%" over "Black: 1 blunder, accuracy 66%".
  static std::string SummaryWords(const GameReview& review);
  // "White mates in 2", "checkmate", "+0.35" (White's side).
  static std::string EvaluationWords(const PositionScore& whiteView);

 private:
  std::shared_ptr<GameReview> review_;  // shared only so that the component can be copied
  std::vector<NumberedMove> moves_;
  MoveListView moveList_;
  host::Rect boardPixels_{};
  // What the pictures were last painted for: the judged moves and the ply shown.
  int graphJudged_ = -1, graphPly_ = -1, arrowPly_ = -1, playablePly_ = -1;
  void Show();
  void LayOutBoard();
  void ShowPictures();
  void TakePointer();
};
