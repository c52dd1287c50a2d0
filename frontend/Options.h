#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Component.h"
#include "host/GameObject.h"
#include "host/Sprite.h"
#include "host/widgets/ButtonWidget.h"
#include "host/widgets/TextWidget.h"

// The New Game screen: the opponent (every one there is, weakest first), side,
// time control, view and the board's colours (among those bought in the
// Extras' shop), each stored at once for the next game. Opened by the review's
// Play from here, its game starts from the reviewed position, the player on
// the side to move unless they choose otherwise. Main thread only.
class Options : public host::ComponentOf<Options> {
 public:
  static constexpr std::string_view kKind = "Options";
  host::TextWidget* TitleText = nullptr;  // "New Game", or "Play from here" on a reviewed position
  std::shared_ptr<host::Sprite> WhitePawn, BlackPawn, RandomPawn;
  host::ButtonWidget* SideButton = nullptr;
  host::TextWidget* SideText = nullptr;  // "Side: White"
  std::shared_ptr<host::Sprite> ChesBoard3D, ChesBoard2D;
  host::ButtonWidget* BoardModeButton = nullptr;
  host::TextWidget* ViewText = nullptr;  // "View: 3D"
  // The opponent picker: its name and rating (a mark when beaten) and what the rating means.
  host::ButtonWidget* OpponentButton = nullptr;
  host::TextWidget* OpponentText = nullptr;
  host::TextWidget* OpponentMeaning = nullptr;
  host::ButtonWidget* TimeControlButton = nullptr;
  host::TextWidget* TimeControlText = nullptr;
  host::TextWidget* BoardThemeText = nullptr;
  host::GameObject* LoadingImage = nullptr;

  // How far the picker's quick steps go.
  static constexpr int kManySteps = 5;

  void start() override;      // shows and stores the choices last made
  void update() override;     // the back key, the picker's keys and swipes
  void onDestroy() override;  // left without starting: the stored game's choices as they were

  void ToggleSide();  // White, Black, Random, White
  void SetWhite();
  void SetBlack();
  void SetRandomSide();
  void StepOpponent(int by);                               // stronger for by > 0; held at the weakest and the strongest
  void NextOpponent();                                     // a tap on the name: one stronger, round to the weakest
  std::size_t OpponentIndex() const { return opponent_; }  // in opponent_catalogue::All()
  void ToggleTimeControl();                                // the next of new_game::kTimeControls, round to none
  void ToggleChessBoard();
  void ToggleBoardTheme();  // the next unlocked theme, round to the first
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
  // From the review's Play from here: the side choice it set aside for the
  // player's later new games (the game itself starts on the side to move).
  std::optional<Choice> sideChoiceBefore_;
  bool starting_ = false;
  std::size_t opponent_ = 0;
  std::size_t timeControl_ = 0;

  void ShowOpponent();
  void ShowSide(std::string_view side, const std::shared_ptr<host::Sprite>& picture);
  void ShowTimeControl();
  void ShowBoardTheme();
  void StartFromPosition();  // Play from here: the side to move first, the title says so
  void RestoreSideChoice();
  bool Swiped() const;  // the pointer let go this frame after a sideways swipe over the name
};
