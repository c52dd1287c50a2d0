/*
 * Shows the menu's actions and sends each to its scene or link. One fact steers the look: whether
 * the settings store holds a stored game's FEN. update polls it and restyles only when it flips,
 * while receiveMessage maps names to the handlers.
 */
#include "MainMenu.h"

#include <charconv>

#include "NewGameChoices.h"
#include "StoredGame.h"
#include "host/Host.h"
#include "host/gui/Design.h"

std::string ContinueDetailText(const host::SettingsStore& store) {
  if (!store.hasKey(stored_game::kFen)) return "";
  // The FEN's last field is the move number; a damaged one is left out rather than guessed.
  const std::string fen = store.getString(stored_game::kFen);
  std::string move;
  if (auto space = fen.find_last_of(' '); space != std::string::npos) {
    int number = 0;
    const char* begin = fen.data() + space + 1;
    const char* end = fen.data() + fen.size();
    auto [at, error] = std::from_chars(begin, end, number);
    // The whole field must be a number from 1 to 99999: a FEN ending in "0 12" gives "move 12",
    // while "12x" stops early at the x and gives no move.
    if (error == std::errc() && at == end && number > 0 && number < 100000) move = "move " + std::to_string(number);
  }
  std::string who = store.getString(stored_game::kTwoPlayer) == "True"
                        ? "Two players"
                        : "Against " + opponent_catalogue::All()[new_game::StoredOpponent(store)].NameAndRating();
  return move.empty() ? who : who + " \u00B7 " + move;
}

void MainMenu::start() {
  if (LoadingImage != nullptr) LoadingImage->setActive(false);
  // Sets buttons and colours at once rather than at the next update.
  update();
}

void MainMenu::update() {
  const bool stored = host().settings().hasKey(stored_game::kFen);
  if (LoadButton != nullptr) LoadButton->setActive(stored);
  // styled_ lets the first pass through even without a game, when stored already equals
  // shownStored_. The detail text is likewise rewritten only when the stored state flips.
  if (styled_ && stored == shownStored_) return;  // nothing to change: the frame stays as it is
  styled_ = true;
  shownStored_ = stored;
  if (ContinueDetail != nullptr) ContinueDetail->text = ContinueDetailText(host().settings());
  const host::design::Palette& p = host::design::Current();
  if (NewGame != nullptr) {
    // New Game takes the accent only while Continue is hidden, so one of the two carries it.
    NewGame->color = stored ? p.control : p.accent;
    NewGame->pressedColor = stored ? p.controlPressed : p.accentPressed;
  }
  if (NewGameText != nullptr) NewGameText->color = stored ? p.text : p.onAccent;
}

void MainMenu::StartNewGame() {
  // The stored game stays until the options screen really starts the new one,
  // so "Back" there leaves it to continue with its side and view.
  if (LoadingImage != nullptr) LoadingImage->setActive(true);
  host().loadScene("Options");
}

void MainMenu::LoadGame() {
  // The message can arrive by name whatever the button shows, so the key is checked again.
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

void MainMenu::OpenPuzzles() { host().loadScene("Puzzles"); }

bool MainMenu::receiveMessage(std::string_view name, const host::MessageArgument&) {
  if (name == "OpenLibrary") {
    OpenLibrary();
  } else if (name == "OpenPuzzles") {
    OpenPuzzles();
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
