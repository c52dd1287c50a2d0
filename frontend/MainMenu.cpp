#include "MainMenu.h"

#include "host/Host.h"

void MainMenu::start() {
  if (LoadingImage != nullptr) LoadingImage->setActive(false);
}

void MainMenu::update() {
  if (LoadButton != nullptr) LoadButton->setActive(host().settings().hasKey("FEN"));
}

void MainMenu::StartNewGame() {
  auto& settings = host().settings();
  // "FEN" stays until the options screen really starts the game, so "Back"
  // there leaves the stored game to continue.
  settings.deleteKey("Side");
  settings.deleteKey("2D");
  if (LoadingImage != nullptr) LoadingImage->setActive(true);
  host().loadScene("Options");
}

void MainMenu::LoadGame() {
  if (!host().settings().hasKey("FEN")) return;
  if (LoadingImage != nullptr) LoadingImage->setActive(true);
  host().loadScene("MainScene");
}

void MainMenu::TwitterFollow() {
  if (!followLink.empty()) host().openLink(followLink);
}

void MainMenu::MoreGames() {
  if (!moreGamesLink.empty()) host().openLink(moreGamesLink);
}

bool MainMenu::receiveMessage(std::string_view name, const host::MessageArgument&) {
  if (name == "StartNewGame") {
    StartNewGame();
  } else if (name == "LoadGame") {
    LoadGame();
  } else if (name == "TwitterFollow") {
    TwitterFollow();
  } else if (name == "MoreGames") {
    MoreGames();
  } else {
    return false;
  }
  return true;
}
