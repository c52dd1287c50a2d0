#include "MainMenu.h"

#include "StoredGame.h"
#include "host/Host.h"

void MainMenu::start() {
  if (LoadingImage != nullptr) LoadingImage->setActive(false);
}

void MainMenu::update() {
  if (LoadButton != nullptr) LoadButton->setActive(host().settings().hasKey(stored_game::kFen));
}

void MainMenu::StartNewGame() {
  // The stored game stays until the options screen really starts the new one,
  // so "Back" there leaves it to continue with its side and view.
  if (LoadingImage != nullptr) LoadingImage->setActive(true);
  host().loadScene("Options");
}

void MainMenu::LoadGame() {
  if (!host().settings().hasKey(stored_game::kFen)) return;
  if (LoadingImage != nullptr) LoadingImage->setActive(true);
  host().loadScene("MainScene");
}

void MainMenu::TwitterFollow() {
  if (!followLink.empty()) host().openLink(followLink);
}

void MainMenu::MoreGames() {
  if (!moreGamesLink.empty()) host().openLink(moreGamesLink);
}

void MainMenu::OpenLibrary() { host().loadScene("Library"); }

bool MainMenu::receiveMessage(std::string_view name, const host::MessageArgument&) {
  if (name == "OpenLibrary") {
    OpenLibrary();
  } else if (name == "StartNewGame") {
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
