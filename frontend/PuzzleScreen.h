#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoardInput.h"
#include "BoardView.h"
#include "Engine.h"
#include "GameSceneContent.h"
#include "UiParts.h"
#include "host/Component.h"
#include "tactics/PuzzleRating.h"
#include "tactics/TacticSession.h"

// The puzzle screen: a shipped tactic near the player's rating on the game's
// own board (2D or 3D as the game is shown, from the player's side), played as
// a game is: a tap or a drag, the legal targets dotted, the last move marked,
// the promotion chooser. A right move is answered with the defence's reply
// after a moment ("Black plays Nf6"), a wrong one is refused with "Not quite"
// for a retry. Hint marks the piece to move; Solution plays the rest. The
// rating and streak are kept in the settings store. Main thread only.
class PuzzleScreen : public host::ComponentOf<PuzzleScreen>, private BoardInput::Game {
 public:
  static constexpr std::string_view kKind = "PuzzleScreen";
  static constexpr std::string_view kRatingKey = "PuzzleRating";
  static constexpr std::string_view kStreakKey = "PuzzleStreak";
  static constexpr std::string_view kBestStreakKey = "PuzzleBestStreak";
  static constexpr std::string_view kCountKey = "PuzzleCount";  // puzzles begun: the next one's pick
  static constexpr double kReplyDelay = 0.45;                   // seconds before the defence's reply shows

  PuzzleScreen() : view_(scene_) {}

  // The scene's board objects, from the scene's builder before start.
  void SetSceneContent(GameSceneContent content) { scene_ = std::move(content); }
  const GameSceneContent& SceneContent() const { return scene_; }

  host::TextWidget* RatingText = nullptr;
  host::TextWidget* MessageText = nullptr;  // the status line
  host::TextWidget* ThemeText = nullptr;    // beside it: "White to move: Mate in 2"
  ui::LabelledButton NextButton{}, EndgameButton{};

  void start() override;
  void update() override;      // the defence's reply when due, then taps and keys; the back key leaves
  void lateUpdate() override;  // the board
  void onGUI() override;       // the coordinates
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;

  // Sets this tactic on the board (Load picks one near the player's rating).
  void Open(const Tactic& tactic);
  void TapSquare(const std::string& square);  // "e4", as a tap on the board gives it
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
  // The board as drawn: the session's moves that have been shown so far.
  const Engine* Board() const { return board_.get(); }
  bool Busy() const;       // a reply or the solution still to show, or a move sliding
  bool PanelOpen() const;  // the promotion chooser
  int SelectedSquare() const override { return selected_; }
  bool BoardTakesMoves() const override;                // the player's turn, no reply or chooser pending
  static std::string ThemeWords(const Tactic& tactic);  // "Mate in 2", "Win material"

 private:
  GameSceneContent scene_;
  BoardView view_;
  BoardInput input_;
  std::shared_ptr<Engine> board_;
  std::optional<TacticSession> session_;
  PuzzleRating rating_;
  int selected_ = -1;
  int hinted_ = -1;
  std::string promoting_;  // the move that waits for the chooser's piece, "e7e8"
  std::string message_;
  std::string startFen_;  // the puzzle's start in the engine's dialect
  bool twoD_ = false;
  bool recorded_ = false;
  bool announceReply_ = false;  // the next move shown is a right move's reply
  double nextShowAt_ = 0;       // when the next of the session's moves may show

  void Load();
  void ShowPosition();  // a fresh board for the session's start
  void ShowNextMove();  // one more of the session's moves on the board, when due
  void TryMove(std::string move);
  void Promote(char piece);  // 'q', 'r', 'b', 'n'; 0 cancels
  void Finish();             // rates the puzzle once, saves
  void Refresh();
  bool Caught() const;  // the board shows every move of the session

  // BoardInput::Game.
  bool TapsRefused() const override { return !BoardTakesMoves(); }
  bool MoveShowing() const override;
  bool FlatView() const override { return twoD_; }
  bool HumanPlaysBlack() const override;
  bool Movable(int square) const override;
  void Tap(int square) override;
  void Pick(int square) override { selected_ = square; }
  void Drop(int from, int to) override;
};
