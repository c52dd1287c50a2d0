#pragma once

#include <array>
#include <memory>
#include <string>

#include "GameReview.h"
#include "host/Component.h"
#include "host/Sprite.h"
#include "host/widgets/ImageWidget.h"
#include "host/widgets/TextWidget.h"

// The review screen: a finished game stepped through on a flat board with
// the shown move marked, the engine's verdict on it in words as the worker
// fills the verdicts in, an evaluation bar and each side's summary. The game
// comes from the settings store's review keys (ReviewScreen::Open). Main
// thread only.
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
  host::ImageWidget* BarBlack = nullptr;                    // the whole bar
  host::ImageWidget* BarWhite = nullptr;                    // White's share, from the bottom
  host::Rect BarRect{};
  host::TextWidget* MoveText = nullptr;
  host::TextWidget* VerdictText = nullptr;
  host::TextWidget* ProgressText = nullptr;
  host::TextWidget* SummaryText = nullptr;
  host::Rect BoardRect{};      // fractions of a wide screen; the board is fitted square inside
  host::Rect TallBoardRect{};  // and of a tall one

  void start() override;
  void update() override;
  void onDestroy() override;
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;

  GameReview* Review() { return review_.get(); }
  // "3... Nf6", or "The start" before the first move.
  static std::string MoveWords(const GameReview& review, int ply);
  // "Blunder. Better was Bc5 (then ...)", or what is still missing.
  static std::string VerdictWords(const GameReview& review, int ply);
  static std::string SummaryWords(const GameReview& review);

 private:
  std::shared_ptr<GameReview> review_;  // shared only so that the component can be copied
  void Show();
  void LayOutBoard();
};
