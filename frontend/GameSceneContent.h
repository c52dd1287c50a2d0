#pragma once

#include <array>
#include <memory>
#include <vector>

#include "host/Camera.h"
#include "host/GameObject.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/Sprite.h"
#include "host/widgets/ButtonWidget.h"
#include "host/widgets/TextWidget.h"

class GameScreenLayout;

// What the game scene's builder makes for the game screen to use: cameras,
// the pieces' art, the marks, panels, labels and buttons. The scene owns the
// objects; the game screen only points at them. Any of them may be missing
// (null), and then what uses it does nothing.
struct GameSceneContent {
  host::Camera* Camera3dWhite = nullptr;
  host::Camera* Camera3dBlack = nullptr;
  host::Camera* Camera2dWhite = nullptr;
  host::Camera* Camera2dBlack = nullptr;
  host::GameObject* board3D = nullptr;
  std::vector<std::shared_ptr<host::Sprite>> piecesSprites;      // 6 x colour + 5 - type
  std::vector<std::shared_ptr<host::Mesh>> piecesMeshes;         // 5 - type
  std::vector<std::shared_ptr<host::Material>> piecesMaterials;  // 3 + colour
  host::GameObject* squareRollover = nullptr;  // the square under the pointer or the keyboard's cursor
  host::GameObject* squareSelected = nullptr;  // the selected piece's square
  host::TextWidget* TurnText = nullptr;        // the status line
  host::GameObject* PromoteImage = nullptr;    // the promotion chooser
  host::GameObject* Menu = nullptr;
  host::TextWidget* SoundText = nullptr;
  host::TextWidget* CameraText = nullptr;
  host::TextWidget* PlayerText = nullptr;
  host::TextWidget* DifficultyText = nullptr;
  host::GameObject* PNGMenu = nullptr;             // the PGN panel
  host::GameObject* Pieces = nullptr;              // parent of the 64 piece objects
  std::vector<host::GameObject*> HideGameObjects;  // shown in the 3D view only

  // Marks on every square, by board index: the last move, the hint and a
  // check tint the whole square; dots and rings show the selected piece's
  // legal targets and captures.
  std::array<host::GameObject*, 64> squareMarks{};
  std::array<host::GameObject*, 64> targetMarks{};
  // The marks' colours (alpha: how strongly they tint the square).
  std::shared_ptr<host::Material> targetMaterial, lastMoveMaterial, selectedMaterial, hoverMaterial, checkMaterial,
      hintMaterial;
  std::shared_ptr<host::Sprite> squareSprite, glowSprite, dotSprite, ringSprite;
  // a-h, then 1-8, laid along the near and the left edge of the board as the human sees it.
  std::array<host::GameObject*, 16> coordinates{};
  // The piece a capture takes, fading where it stood.
  host::GameObject* takenPiece3D = nullptr;
  host::GameObject* takenPiece2D = nullptr;

  // The end of a game: the result in words and the ways on.
  host::GameObject* EndPanel = nullptr;
  host::TextWidget* EndText = nullptr;
  // On the end panel: the opponent to play next ("Next: Bea, about 570"), shown when there is one.
  host::GameObject* OfferButton = nullptr;
  host::TextWidget* OfferText = nullptr;
  // Whose turn it is and a check, beside the status line while that shows a message.
  host::TextWidget* TurnStateText = nullptr;
  host::GameObject* SharePNGButton = nullptr;  // shown where the system can share a text
  host::ButtonWidget* UndoButton = nullptr;
  host::ButtonWidget* HintButton = nullptr;
  host::TextWidget* OpponentText = nullptr;  // a ladder opponent's name and rating
  // The pieces each side has taken (by ChessPieceColor) and its lead in material.
  std::array<host::TextWidget*, 2> CapturedTexts{};
  std::array<host::TextWidget*, 2> PlayerNames{};  // the side to move's drawn brighter
  GameScreenLayout* Layout = nullptr;              // where the parts around the board go
  // Each side's clock, hidden in a game without one.
  host::TextWidget* WhiteClockText = nullptr;
  host::TextWidget* BlackClockText = nullptr;
  // A question before a step that cannot be taken back (resigning), or a
  // draw offered to the other player: its text and its two buttons' labels.
  host::GameObject* ConfirmPanel = nullptr;
  host::TextWidget* ConfirmText = nullptr;
  host::TextWidget* ConfirmYesText = nullptr;
  host::TextWidget* ConfirmNoText = nullptr;
};
