#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoardMotion.h"
#include "Engine.h"
#include "EngineThread.h"
#include "ScrolledText.h"
#include "host/Camera.h"
#include "host/Component.h"
#include "host/GameObject.h"
#include "host/Input.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/Sprite.h"
#include "host/StepRoutine.h"
#include "host/widgets/ButtonWidget.h"
#include "host/widgets/TextWidget.h"

// The controller of the game scene: reads the stored game at start, turns taps
// into moves, starts the computer's reply on a worker (one search in the
// process at a time), saves the game, carries the in-game menu, and draws the
// position as 64 piece objects in the 2D or the 3D view. Main thread only.
//
// While a job runs, the board and the history are read only under the engine's
// BoardMutex, which the worker holds while it plays its move.
class GamePlay : public host::ComponentOf<GamePlay> {
 public:
  static constexpr std::string_view kKind = "GamePlay";

  struct Selection {
    std::uint8_t Column = 0;
    std::uint8_t Row = 0;  // 0 is rank 8
    bool Selected = false;
  };

  // Scene content, filled by the scene's builder.
  host::Camera* Camera3dWhite = nullptr;
  host::Camera* Camera3dBlack = nullptr;
  host::Camera* Camera2dWhite = nullptr;
  host::Camera* Camera2dBlack = nullptr;
  host::GameObject* board3D = nullptr;
  std::vector<std::shared_ptr<host::Sprite>> piecesSprites;    // 6 x colour + 5 - type
  std::vector<std::shared_ptr<host::Mesh>> piecesMeshes;       // 5 - type
  std::vector<std::shared_ptr<host::Material>> piecesMaterials;  // 3 + colour
  host::GameObject* squareRollover = nullptr;
  host::GameObject* squareSelected = nullptr;
  host::TextWidget* TurnText = nullptr;
  host::GameObject* PromoteImage = nullptr;
  host::GameObject* Menu = nullptr;
  host::TextWidget* SoundText = nullptr;
  host::TextWidget* CameraText = nullptr;
  host::TextWidget* PlayerText = nullptr;
  host::TextWidget* DifficultyText = nullptr;
  host::GameObject* PNGMenu = nullptr;
  host::GameObject* Pieces = nullptr;
  std::vector<host::GameObject*> HideGameObjects;
  // Marks on every square (legal targets of the selected piece, the last move's
  // squares); index = board index.
  std::array<host::GameObject*, 64> squareMarks{};
  std::shared_ptr<host::Material> targetMaterial;
  std::shared_ptr<host::Material> lastMoveMaterial;
  // The selected piece's square, the square under the pointer, the king in
  // check: the marks' colours (alpha: how strongly they tint the square).
  std::shared_ptr<host::Material> selectedMaterial;
  std::shared_ptr<host::Material> hoverMaterial;
  std::shared_ptr<host::Material> checkMaterial;
  // Dots on the selected piece's legal targets, rings where it would capture.
  std::array<host::GameObject*, 64> targetMarks{};
  std::shared_ptr<host::Sprite> squareSprite, glowSprite, dotSprite, ringSprite;
  // a-h, then 1-8, laid along the near and the left edge of the board as the human sees it.
  std::array<host::GameObject*, 16> coordinates{};
  // The piece a capture takes, fading where it stood.
  host::GameObject* takenPiece3D = nullptr;
  host::GameObject* takenPiece2D = nullptr;
  // The end of a game: the result in words and the ways on.
  host::GameObject* EndPanel = nullptr;
  host::TextWidget* EndText = nullptr;
  // Whose turn it is and a check, beside the status line while that shows a message.
  host::TextWidget* TurnStateText = nullptr;
  host::GameObject* SharePNGButton = nullptr;  // shown where the system can share a text
  // Beside the Menu button: take back and hint, usable when they can act.
  host::ButtonWidget* UndoButton = nullptr;
  host::ButtonWidget* HintButton = nullptr;
  std::shared_ptr<host::Material> hintMaterial;  // the hint's two squares
  host::TextWidget* OpponentText = nullptr;       // a ladder opponent's name and rating

  // The controller's state.
  std::shared_ptr<EngineThread> myJob;
  EngineThread::MoveFunction jobMove;  // empty: the job's own move (AiPonderMove); a seam for the tests
  std::array<std::string, 64> square_info;
  std::int32_t isEndGamePopup = 0;  // non-zero once the game is over: the board takes no moves
  std::array<host::GameObject*, 64> pieces3D{};
  host::Vec2 scrollPosition;
  bool PlayedSound = true;
  bool TwoDMode = false;
  std::string pngString;
  std::string Message;
  std::shared_ptr<Engine> engine;
  Selection CurrentDestination;
  Selection CurrentSource;

  // Host calls.
  void start() override;       // the stored game
  void update() override;      // taps, the end of the computer's move
  void lateUpdate() override;  // DrawBoard
  void onGUI() override;       // the PGN text, the status line
  void onDestroy() override;   // saves: leaving the scene or quitting keeps the game
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;

  // Buttons. A new game keeps the side, level, view and players.
  void NewGame();
  void PlayOtherSide();  // a new game with the colours swapped
  void ShowBoard();      // closes the end panel; the finished board stays read-only
  void GoToMainMenu();   // saves first, so the game can be continued
  void PromoCancel();    // closes the chooser, the pawn stays where it is
  void CopyPNG();        // the game text to the clipboard
  void SharePNG();       // the game text to the system's share sheet
  // Takes back the player's last move and the computer's reply (the last move
  // with two players), as often as there are moves; not while the computer thinks.
  void Undo();
  // The hard level's move for the side to move, searched on the worker and
  // shown on the board, not played; only on the player's turn.
  void Hint();
  bool CanUndo() const;
  bool CanHint() const;
  // The hint's source and target squares while it stands for the position shown.
  std::optional<std::array<std::uint8_t, 2>> HintMove() const;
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
  void Hide3DGameObjects();
  void Show3DGameObjects();
  void ContinueGame(const std::string& fen, const std::string& side, const std::string& twoD,
                    const std::string& twoP, const std::string& easy);
  void SetupNewGame(const std::string& side, const std::string& twoD, const std::string& twoP,
                    const std::string& easy);

  // Internal operations, public for the tests.
  void SaveGame();
  void SetSelection(std::uint8_t col, std::uint8_t row);
  void MakeEngineMove();
  host::StepFunction RunEngine();
  void SetSideBlack();
  void SetSideWhite();
  void RunAndRefreshChessBoard();
  void RebuildChessBoard();
  void Set3DPiece(int i, int j, ChessPieceType pieceType, ChessPieceColor pieceColor);
  void SetCamera();
  void DrawBoard();
  std::string GetPGNString();
  std::string StatusText();  // what the status line shows now
  std::string TurnState();   // the game's own state: the result, a check, whose turn
  std::string EndOfGameText();  // the result in words; empty while the game goes on
  // While a panel (menu, PGN, promotion chooser, end of the game) is open the
  // board takes no taps, clicks or drags.
  bool PanelOpen() const;
  bool BoardTakesMoves() const { return isEndGamePopup == 0 && !PanelOpen(); }
  // Whether the back key belongs to the game screen (it closes a panel) rather
  // than leaving it.
  bool BackKeyTaken() const { return backKeyClosedPanel_ || PanelOpen(); }
  ScrolledText pgnView;

  // Whether the last move is still drawn sliding, and whether a piece is being dragged.
  bool MoveShowing() const;
  bool Dragging() const { return dragging_; }

  // Whether a start of the computer's move waits (0.1 s, or for a job still running).
  bool EnginePending() const { return enginePending_; }

 private:
  void SetUpEngine(std::shared_ptr<Engine> fresh, const std::string& side, const std::string& twoD,
                   const std::string& twoP, const std::string& easy);
  // The stored game replayed from its start when its moves lead to `fen`,
  // else the position alone.
  std::shared_ptr<Engine> ReplayStoredGame(const std::string& fen, const std::string& side, const std::string& twoP);
  // The game's two levels are the engine's Easy (depth 3) and Medium (depth 5)
  // difficulties; the game calls the second "Hard Mode".
  void SetEasy();
  void SetHard();
  // Whether the level reads as easy: the label and the stored "Easy" say so
  // at depths 3, 6 and 7 (the engine's Easy, Hard and VeryHard).
  bool ReadsAsEasy() const;
  void RefreshLabels();
  // The ladder: the stored level's opponent on a set-up engine, and a finished
  // game's result paid in gold (text for the end panel; empty for none).
  void SetStoredOpponent();
  void SetOpponent(int level);
  std::string PayLadderResult();
  // Whether the computer thinks, is about to, or any search runs (a hint's).
  bool ComputerBusy() const;
  std::size_t MovesToTakeBack() const;
  void TakeHint();  // each frame: a hint search that has ended
  void RefreshHelpButtons();
  void StartGameAs(ChessPieceColor human);
  void CheckEndOfGame();
  bool GameIsOver();
  bool IsLegalTarget();  // the entered move, under the full legality test
  void TakeBackKey(const host::Input& input);
  bool CancelPromotionOnTapOutside(const host::Input& input);
  void Promote(ChessPieceType type);
  // Starts RunEngine when the computer's side is to move; while a job runs, the
  // start is held back until it ends.
  void StartComputerIfItsTurn();
  void StartRunEngine();
  void CancelPendingEngine();
  bool TapsRefused() const;
  bool PointerOnButton() const;
  // The board as drawn each frame (GamePlayBoard.cpp).
  struct MarkState {
    std::optional<std::array<std::uint8_t, 2>> lastMove, hint;
    std::vector<std::uint8_t> targets;
    int check = -1;  // the square of the king in check
  };
  void DrawMarks(const MarkState& marks, const std::array<ChessPieceType, 64>& types);
  void PlacePieces(double now);
  void PlaceCoordinates();
  // The pointer on the board (GamePlayPointer.cpp): hover, taps and drags;
  // with `takesMoves` false only the hover.
  void HandleBoardPointer(const host::Input& input, bool takesMoves);
  int SquareUnderPointer(host::Vec2 point) const;  // -1 off the board
  void TapSquare(int square);
  // The keyboard on the board (GamePlayKeys.cpp): the arrows move a cursor
  // (the pointer's mark), Enter or Space taps its square. True while the
  // cursor, not the pointer, shows where the player is.
  bool HandleBoardKeys(const host::Input& input, bool takesMoves);

  bool enginePending_ = false;
  bool startAfterJob_ = false;
  bool backKeyClosedPanel_ = false;  // until the back key is let go
  host::RoutineId pendingRoutine_ = 0;
  std::shared_ptr<EngineThread> hintJob_;
  const Engine* hintFor_ = nullptr;  // the game and the number of its moves the hint is for
  std::size_t hintPly_ = 0;
  std::optional<std::array<std::uint8_t, 2>> hint_;
  BoardMotion motion_;
  int hoverSquare_ = -1;
  int cursorSquare_ = -1;      // the keyboard's square, -1 before the first arrow
  bool keyboardCursor_ = false;
  host::Vec2 cursorPointer_;   // where the pointer was when the keyboard took over
  std::vector<int> queuedTaps_;  // taps while a move slides, taken in order when it has landed
  int pressSquare_ = -1;  // where the pointer went down on a piece that may move
  host::Vec2 pressPoint_;
  bool dragging_ = false;
  host::Vec3 dragAt_;
  std::shared_ptr<host::Material> takenMaterial_;
};
