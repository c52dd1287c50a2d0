#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "BoardInput.h"
#include "BoardView.h"
#include "ComputerPlayer.h"
#include "DeclaredEnd.h"
#include "DrawOffer.h"
#include "Engine.h"
#include "GameClock.h"
#include "GameSceneContent.h"
#include "GameStore.h"
#include "HintSearch.h"
#include "MoveListView.h"
#include "OpponentCatalogue.h"
#include "ScrolledText.h"
#include "host/Component.h"

// The controller of the game scene: it owns the game being played and its
// rules (a tap's move, the end of the game, undo, the in-game menu), and
// brings together the pieces that do the rest:
//   BoardInput      taps, drags and the keyboard on the board;
//   BoardView       the pieces, marks, slides and cameras;
//   ComputerPlayer  the computer's reply on a worker;
//   HintSearch      the hint on a worker;
//   stored_game     reading and saving the game (GameStore.h).
// The scene's buttons reach its operations by name (receiveMessage). Main
// thread only.
//
// The board and the history are the main thread's: the computer's and the
// hint's searches run on copies and hand back their results, which the main
// thread plays or drops. Nothing here takes a lock.
class GamePlay : public host::ComponentOf<GamePlay>, private BoardInput::Game {
 public:
  static constexpr std::string_view kKind = "GamePlay";

  GamePlay() : view_(scene_) {}

  // The scene's objects, from the scene's builder before start.
  void SetSceneContent(GameSceneContent content) { scene_ = std::move(content); }
  const GameSceneContent& SceneContent() const { return scene_; }

  // Host calls.
  void start() override;       // the stored game
  void update() override;      // the end of the computer's move, then taps and keys
  void lateUpdate() override;  // the board, the status line
  void onGUI() override;       // the PGN text
  void onDestroy() override;   // saves: leaving the scene or quitting keeps the game
  // The buttons' operations by name: "NewGame", "Undo", "PromoQueen" and the rest (kOperations).
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;

  // A tap on a board square (board index), as the player's pointer gives it.
  void Tap(int square) override;

  // The game, to read, for the screen's views and the tests; null before start.
  std::shared_ptr<const Engine> engine() const { return engine_; }
  std::string StatusText();     // what the status line shows now
  std::string TurnState();      // the game's own state: the result, a check, whose turn
  std::string EndOfGameText();  // the result in words; empty while the game goes on
  std::string GetPGNString();   // the game text as the PGN panel shows it, built now
  std::string ExportPGN();      // the game text as it leaves the app (copy, share), built now
  // The game's result: a declared end (time, resignation, agreement) first, then the board's.
  PGN::Result GameResult();
  const std::optional<DeclaredEnd>& Declared() const { return declared_; }
  // Both sides' clocks; none in a game without a clock.
  const std::optional<GameClock>& Clock() const { return clock_; }
  const std::string& Message() const { return message_; }    // the transient message; empty: none
  const std::string& PgnText() const { return pngString_; }  // as the PGN panel shows it
  const ScrolledText& PgnView() const { return pgnView_; }
  const MoveListView& MoveList() const { return moveList_; }
  const std::vector<NumberedMove>& ShownMoves() const { return moves_; }
  bool GameOver() const { return isEndGamePopup_ != 0; }  // the board takes no moves
  bool TwoDMode() const { return twoDMode_; }
  OpponentEntry CurrentOpponent() const;  // the ladder level, or Easy or Hard
  const std::optional<OpponentEntry>& OfferedOpponent() const { return offered_; }
  int SelectedSquare() const override;                    // the picked-up piece's square; -1: none
  std::optional<std::array<std::uint8_t, 2>> HintMove();  // the hint's squares while it stands
  host::GameObject* PieceObject(int square) const { return view_.Piece(square); }

  // While a panel (menu, PGN, promotion chooser, end of the game) is open the
  // board takes no taps, clicks or drags.
  bool PanelOpen() const;
  host::GameObject* OpenPanel() const;  // the topmost open panel, or null
  bool BoardTakesMoves() const override { return isEndGamePopup_ == 0 && !PanelOpen(); }
  // Whether the back key belongs to the game screen (it closes a panel) rather than leaving it.
  bool BackKeyTaken() const { return backKeyClosedPanel_ || PanelOpen(); }
  bool MoveShowing() const override;  // the last move is still drawn sliding
  bool Dragging() const { return input_.Dragging(); }
  bool CanUndo();
  bool CanHint();

  // The computer: a start waiting (0.1 s, or for another search), its job
  // running, and false from its job's start until its move has been taken in.
  bool ComputerPending() const { return computer_.Pending(); }
  bool ComputerThinking() const { return computer_.Thinking(); }
  bool PlayedSound() const { return computer_.PlayedSound(); }
  // Any of those, or any search in the process (a hint's).
  bool ComputerBusy() const { return computer_.Busy() || hint_.Running(); }
  // A search runs in the process, or a search's end (the computer's move, a hint, a draw's answer) is not yet taken in.
  bool WorkerInFlight() const {
    return computer_.Thinking() || hint_.Running() || drawOffer_.Running() || ThreadedJob::LastJobRunning();
  }
  // The move the computer's worker plays instead of the engine's; a seam for the tests.
  void SetComputerMove(EngineThread::MoveFunction move) { computer_.move = std::move(move); }

 private:
  struct Selection {
    std::uint8_t Column = 0;
    std::uint8_t Row = 0;  // 0 is rank 8
    bool Selected = false;
  };

  // Buttons. A new game keeps the side, level, view and players.
  void NewGame();
  void PlayOtherSide();  // a new game with the colours swapped
  void ReviewGame();     // the moves played so far in the review screen, Back returning to the game
  void ShowBoard();      // closes the end panel; the finished board stays read-only
  void GoToMainMenu();   // saves first, so the game can be continued
  void PromoCancel();    // closes the chooser, the pawn stays where it is
  void CopyPNG();        // the game text to the clipboard
  void SharePNG();       // the game text to the system's share sheet
  // Takes back the player's last move and the computer's reply (the last move
  // with two players), as often as there are moves; not while the computer thinks.
  void Undo();
  // The hard level's move for the side to move, shown on the board; only on the player's turn.
  void Hint();
  void ChangeSides();
  void ChangeDifficulty();
  void TogglePlayer();
  void PromoQueen() { Promote(ChessPieceType::Queen); }
  void PromoRook() { Promote(ChessPieceType::Rook); }
  void PromoBishop() { Promote(ChessPieceType::Bishop); }
  void PromoKnight() { Promote(ChessPieceType::Knight); }
  void ToggleMenu();
  void ShowPNG();
  void ClosePNG();
  void ToggleSound();
  void ChangeCamera();
  // Resign and Offer a Draw: resigning asks first; a draw offered to the
  // computer is answered by its search, to the other player by that player.
  void Resign();
  void OfferDraw();
  void ConfirmYes();
  void ConfirmNo();
  void Hide3DGameObjects() { view_.Show3DObjects(false); }
  void Show3DGameObjects() { view_.Show3DObjects(true); }

  // Start-up: the stored game, or a new one with the stored choices.
  void ContinueGame(const stored_game::StoredGame& stored, const Board& position);
  void SetupNewGame(const stored_game::StoredGame& stored);
  std::shared_ptr<Engine> NewGameEngine();  // from the start, or once from kStartFrom
  void SetUpEngine(std::shared_ptr<Engine> fresh, const stored_game::StoredGame& stored);
  void StartGameAs(ChessPieceColor human);
  void SaveGame();
  // The clock: a new game's from the stored choice, a continued game's as stored.
  void StartClock(const std::optional<GameClock>& clock);
  void StartClockFromChoice();
  // Each frame: the plies made or taken back since, the side to move's time,
  // a fallen flag, the computer's effort for the time it has.
  void FollowClock();
  void RunClock();
  void ShowClocks();
  void FlagFell(ChessPieceColor side);
  // Ends the game with a result the board does not show.
  void Declare(const DeclaredEnd& end);
  void TakeDrawAnswer();
  std::string PlayerName(ChessPieceColor side);                     // as the game text and the messages name them
  PGN::Game GameRecord();                                           // what both forms of the game text are made of
  static constexpr std::string_view kPlayerNameKey = "PlayerName";  // the options' name for the player
  // The computer's move has ended: the sound, the save, the end of the game.
  void TakeComputerMove(const ComputerPlayer::EndedMove& ended);
  // Runs `use` on the game's engine, to read it (nothing here locks: the board is the main thread's).
  template <class Use>
  auto Reading(Use&& use) const {
    return use(static_cast<const Engine&>(*engine_));
  }
  // After a choice of the player's (retry) and each frame: the computer moves
  // if and only if it is its turn; never after a declared end.
  void FollowComputer(bool retry) { computer_.Follow(engine_, gameObject(), retry, declared_.has_value()); }
  void StartComputerIfItsTurn() { FollowComputer(true); }

  // The game's two levels are the engine's Easy (depth 3) and Medium (depth 5)
  // difficulties; the game calls the second "Hard Mode".
  void SetEasy();
  void SetHard();
  bool ReadsAsEasy() const;  // the label and the stored "Easy" say so
  void RefreshLabels();
  void SetSideBlack();
  void SetSideWhite();

  // Taps: a piece picked up, then its target; a pawn's promotion waits for the chooser.
  void SetSelection(std::uint8_t col, std::uint8_t row);
  void MakeEngineMove();
  bool IsLegalTarget();  // the entered move, under the full legality test
  // Why a tap on a piece that is not the player's to move picks nothing up.
  std::string NotYourPieceText() const;
  void Promote(ChessPieceType type);
  // BoardInput::Game.
  bool TapsRefused() const override;
  bool FlatView() const override { return twoDMode_; }
  bool HumanPlaysBlack() const override { return engine_->HumanPlayer == ChessPieceColor::Black; }
  bool Movable(int square) const override;
  void Pick(int square) override;
  void Drop(int from, int to) override;

  // The board's objects anew, the view's camera, and the board drawn.
  void RunAndRefreshChessBoard();
  void RebuildChessBoard();
  void SetCamera();
  void DrawBoard();

  // Panels and the end of the game.
  void CheckEndOfGame();
  void KeepFinishedGame();  // into the library, once
  void TakeBackKey(const host::Input& input);
  bool CancelPromotionOnTapOutside(const host::Input& input);
  void TakeHint();  // each frame: a hint search that has ended
  void RefreshHelpButtons();
  void RefreshPlayerBars();  // the pieces each side has taken
  void RefreshMoveList();

  // The opponent: the stored level's on a set-up engine, and a finished
  // game's result marked and paid in gold (text for the end panel; empty for
  // none), with the next opponent offered.
  void SetStoredOpponent();
  void SetOpponent(int level);
  void ShowOpponentName();  // "Pip (540)", "Hard (1650)"
  std::string PayLadderResult();
  void PlayOffered();  // a new game against the opponent the end panel offers

  GameSceneContent scene_;
  std::shared_ptr<Engine> engine_;
  std::int32_t isEndGamePopup_ = 0;  // non-zero once the game is over
  bool twoDMode_ = false;
  std::string message_;
  std::string pngString_;
  Selection CurrentSource;
  Selection CurrentDestination;
  bool backKeyClosedPanel_ = false;  // until the back key is let go
  ScrolledText pgnView_;
  MoveListView moveList_;
  std::vector<NumberedMove> moves_;  // the game's moves as the list shows them
  BoardInput input_;
  BoardView view_;
  ComputerPlayer computer_;
  HintSearch hint_;
  DrawOffer drawOffer_;
  std::optional<DeclaredEnd> declared_;
  std::optional<GameClock> clock_;
  double clockSeen_ = 0;                     // game time when the clock last ran
  double moveStarted_ = 0;                   // game time when the side to move began its move
  std::int64_t stopAfterMs_ = 0;             // the computer's move is cut short after this (0: never)
  std::optional<std::size_t> budgetedTurn_;  // the computer's turn (its ply) the budget is for
  enum class Confirming { Nothing, Resign, Draw };
  Confirming confirming_ = Confirming::Nothing;
  std::optional<OpponentEntry> offered_;  // by the end panel
};
