#include "LibraryScreen.h"

#include "Ladder.h"
#include "ReviewScreen.h"
#include "StoredGame.h"
#include "host/Host.h"
#include "host/gui/Design.h"

std::string LibraryScreen::RowText(const KeptGame& game) {
  const int moves = (game.Plies + 1) / 2;
  return game.Result + "  " + (game.Opponent.empty() ? "?" : game.Opponent) + "  " + std::to_string(moves) +
         (moves == 1 ? " move" : " moves") + (game.Date.empty() ? "" : "  " + game.Date);
}

void LibraryScreen::start() { Refresh(); }

void LibraryScreen::update() {
  if (!host().input().keyPressedThisFrame(host::Key::Escape)) return;
  if (chooser_.Shown()) {
    CloseChooser();
  } else {
    Back();
  }
}

void LibraryScreen::Refresh() {
  games_ = GameLibrary(host().settings()).Games();
  const int pages = std::max(1, static_cast<int>((games_.size() + kRows - 1) / kRows));
  page_ = std::clamp(page_, 0, pages - 1);
  for (int row = 0; row < kRows; ++row) {
    const std::size_t index = static_cast<std::size_t>(page_ * kRows + row);
    const bool shown = index < games_.size();
    if (Rows[row].button != nullptr) Rows[row].button->gameObject().setActive(shown);
    if (!shown || Rows[row].label == nullptr) continue;
    const KeptGame& game = games_[index];
    const bool chosen = chosen_ == game.Id;
    Rows[row].label->text = (chosen ? "> " : "") + RowText(game);
    Rows[row].button->color = chosen ? host::design::Current().controlChosen : host::design::Current().control;
  }
  if (CountText != nullptr) {
    CountText->text = games_.empty() ? "No games yet: finished games are kept here"
                                     : std::to_string(games_.size()) + (games_.size() == 1 ? " game" : " games") +
                                           ", newest first (page " + std::to_string(page_ + 1) + " of " +
                                           std::to_string(pages) + ")";
  }
  if (NewerButton != nullptr) NewerButton->setActive(page_ > 0);
  if (OlderButton != nullptr) OlderButton->setActive(page_ + 1 < pages);
  if (ExportButton != nullptr) ExportButton->setActive(chosen_.has_value());
  if (ExportAllButton != nullptr) ExportAllButton->setActive(!games_.empty());
  if (PlayOnButton != nullptr) PlayOnButton->setActive(chosen_.has_value());
  if (ReviewButton != nullptr) ReviewButton->setActive(chosen_.has_value());
  if (MessageText != nullptr) MessageText->text = message_;
}

void LibraryScreen::Choose(int row) {
  const std::size_t index = static_cast<std::size_t>(page_ * kRows + row);
  if (row < 0 || row >= kRows || index >= games_.size()) return;
  chosen_ = games_[index].Id;
  message_ = RowText(games_[index]);
  Refresh();
}

void LibraryScreen::Newer() {
  --page_;
  Refresh();
}

void LibraryScreen::Older() {
  ++page_;
  Refresh();
}

void LibraryScreen::PlayOn() {
  host::SettingsStore& store = host().settings();
  GameLibrary library(store);
  const auto game = chosen_ ? library.Game(*chosen_) : std::nullopt;
  auto engine = game ? GameLibrary::Replayed(*game) : nullptr;
  if (!engine) {
    message_ = "Choose a game first";
    Refresh();
    return;
  }
  library.KeepStoredGame();
  for (std::string_view key : stored_game::kGameKeys) store.deleteKey(key);
  store.deleteKey(ladder::kLevelKey);
  store.setString(stored_game::kFen, engine->FEN());
  store.setString(stored_game::kStartFen, engine->GameStartFEN());
  store.setString(stored_game::kMoves, engine->GameMoves());
  store.setString(stored_game::kTwoPlayer, "True");
  host().loadScene("MainScene");
}

void LibraryScreen::Review() {
  const auto game = chosen_ ? GameLibrary(host().settings()).Game(*chosen_) : std::nullopt;
  if (!game) {
    message_ = "Choose a game first";
    Refresh();
    return;
  }
  ReviewScreen::Open(host(), game->StartFen, game->Moves, "Library");
}

void LibraryScreen::Back() { host().loadScene("MainMenu"); }

bool LibraryScreen::receiveMessage(std::string_view name, const host::MessageArgument&) {
  if (name.substr(0, 6) == "Choose" && name.size() == 7 && name[6] >= '0' && name[6] < '0' + kRows) {
    Choose(name[6] - '0');
  } else if (name == "Newer") {
    Newer();
  } else if (name == "Older") {
    Older();
  } else if (name == "Export") {
    Export();
  } else if (name == "ExportAll") {
    ExportAll();
  } else if (name == "Import") {
    Import();
  } else if (name == "Review") {
    Review();
  } else if (name == "PlayOn") {
    PlayOn();
  } else if (name == "Back") {
    Back();
  } else {
    return false;
  }
  return true;
}
