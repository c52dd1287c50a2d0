#pragma once

#include <array>
#include <optional>
#include <string>

#include "UiParts.h"
#include "host/Component.h"
#include "tactics/PuzzleRating.h"
#include "tactics/TacticSession.h"

// The puzzle screen: a shipped tactic near the player's rating on a board of
// square buttons, seen from the player's side. A tap picks up a piece, a
// second tap moves it: a right move is answered with the defence's reply, a
// wrong one is refused with "Not quite" for a retry. Hint marks the piece to
// move; Solution plays the rest. The rating and streak are kept in the
// settings store. Main thread only.
class PuzzleScreen : public host::ComponentOf<PuzzleScreen> {
 public:
  static constexpr std::string_view kKind = "PuzzleScreen";
  static constexpr std::string_view kRatingKey = "PuzzleRating";
  static constexpr std::string_view kStreakKey = "PuzzleStreak";
  static constexpr std::string_view kBestStreakKey = "PuzzleBestStreak";
  static constexpr std::string_view kCountKey = "PuzzleCount";  // puzzles begun: the next one's pick

  std::array<ui::LabelledButton, 64> Squares{};  // by screen cell, top left first
  host::TextWidget* TitleText = nullptr;
  host::TextWidget* RatingText = nullptr;
  host::TextWidget* MessageText = nullptr;

  void start() override;
  void update() override;  // the back key leaves
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;

  void TapCell(int cell);
  void TapSquare(const std::string& square);  // "e4"
  void Hint();
  void ShowSolution();
  void Next();
  // One of the engine's endgame exercises (king and rook, bishop and knight, or pawn
  // against the king) on the game screen, White to win against the computer's defence.
  void Endgame();
  void Back();

  const TacticSession* Session() const { return session_ ? &*session_ : nullptr; }
  const PuzzleRating& Rating() const { return rating_; }
  const std::string& Message() const { return message_; }
  std::string SquareAt(int cell) const;                 // the square a cell shows, "a8" top left for White
  static std::string ThemeWords(const Tactic& tactic);  // "Mate in 2", "Win material"

 private:
  std::optional<TacticSession> session_;
  PuzzleRating rating_;
  std::string picked_;  // the picked-up piece's square
  std::string hinted_;
  std::string message_;
  bool recorded_ = false;

  void Load();
  void Finish();  // rates the puzzle once, saves
  void Refresh();
};
