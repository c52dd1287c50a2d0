#pragma once

#include <string>

#include "host/Component.h"
#include "host/GameObject.h"

// The main menu: a new game (through the options screen), continuing the stored
// game, the library of kept games, and the two links of the build. Main thread only.
class MainMenu : public host::ComponentOf<MainMenu> {
 public:
  static constexpr std::string_view kKind = "MainMenu";
  host::GameObject* LoadingImage = nullptr;
  host::GameObject* LoadButton = nullptr;
  std::string followLink;     // empty: TwitterFollow does nothing
  std::string moreGamesLink;  // empty: MoreGames does nothing

  void start() override;
  void update() override;  // LoadButton shown exactly when a game is stored

  // Deletes "Side" and "2D" and opens the options screen; Options.StartGame deletes "FEN".
  void StartNewGame();
  void LoadGame();
  void OpenLibrary();  // the kept games
  void TwitterFollow();
  void MoreGames();
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;
};
