#pragma once

#include <string>

#include "host/Component.h"
#include "host/GameObject.h"
#include "host/SettingsStore.h"
#include "host/widgets/ButtonWidget.h"
#include "host/widgets/TextWidget.h"

// What the main menu's Continue says under its word: "Against Pip (540) · move 12",
// "Two players · move 3"; empty without a stored game.
std::string ContinueDetailText(const host::SettingsStore& store);

// The main menu: a new game (through the options screen), continuing the stored
// game, the library of kept games, and the two links of the build. Main thread only.
class MainMenu : public host::ComponentOf<MainMenu> {
 public:
  static constexpr std::string_view kKind = "MainMenu";
  host::GameObject* LoadingImage = nullptr;
  host::GameObject* LoadButton = nullptr;
  host::TextWidget* ContinueDetail = nullptr;
  // The first button is the main action, drawn in the accent: Continue, or New Game without a game.
  host::ButtonWidget* NewGame = nullptr;
  host::TextWidget* NewGameText = nullptr;
  std::string followLink;     // empty: TwitterFollow does nothing
  std::string moreGamesLink;  // empty: MoreGames does nothing

  void start() override;
  void update() override;  // LoadButton shown exactly when a game is stored

  // Deletes "Side" and "2D" and opens the options screen; Options.StartGame deletes "FEN".
  void StartNewGame();
  void LoadGame();
  void OpenLibrary();  // the kept games
  void OpenPuzzles();
  void TwitterFollow();
  void MoreGames();
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;

 private:
  bool shownStored_ = false;
  bool styled_ = false;
};
