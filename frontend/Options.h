#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Component.h"
#include "host/GameObject.h"
#include "host/Sprite.h"
#include "host/widgets/ButtonWidget.h"
#include "host/widgets/TextWidget.h"

// The options screen before a new game: side, view, difficulty and the board's
// colours (among those bought in the Extras' shop), each stored at once. Main thread only.
class Options : public host::ComponentOf<Options> {
 public:
  static constexpr std::string_view kKind = "Options";
  std::shared_ptr<host::Sprite> WhitePawn, BlackPawn;
  host::ButtonWidget* SideButton = nullptr;
  std::shared_ptr<host::Sprite> ChesBoard3D, ChesBoard2D;
  host::ButtonWidget* BoardModeButton = nullptr;
  host::TextWidget* DifficultyText = nullptr;
  host::TextWidget* BoardThemeText = nullptr;
  host::GameObject* LoadingImage = nullptr;

  void start() override;      // stores "Side", "2D" and, when absent, "Easy"
  void update() override;     // while the back key is held: BackMenu
  void onDestroy() override;  // left without starting: the stored game's choices as they were

  void ToggleSide();
  void ToggleDifficulty();
  void ToggleChessBoard();
  void ToggleBoardTheme();  // the next unlocked theme, round to the first
  void SetWhite();
  void SetBlack();
  void Set2D();
  void Set3D();
  void StartGame();  // deletes the stored game: the new game replaces it now
  void BackMenu();
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;

 private:
  struct Choice {
    std::string key;
    std::optional<std::string> value;  // empty: the key was absent
  };
  // A stored game's choices when the screen opened; empty without a stored game.
  std::vector<Choice> storedGameChoices_;
  bool starting_ = false;

 private:
  void ShowBoardTheme();
};
