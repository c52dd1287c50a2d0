/*
 * Lists the kept games a page at a time and acts on the chosen one. Refresh reads the games anew
 * from the settings store and redraws rows, count, buttons and message, so the handlers here
 * change only page_, chosen_ or message_ and then call it. The choice is held as a game's id, not
 * a row, so it survives paging. PlayOn and Review fetch that game from the store again before they
 * leave for another scene. Commands arrive by name through receiveMessage.
 */
#include "LibraryScreen.h"

#include <algorithm>

#include "Ladder.h"
#include "ReviewScreen.h"
#include "StoredGame.h"
#include "host/Host.h"
#include "host/gui/Design.h"

namespace {

// "2027.01.02" as "2 January 2027"; a date PGN leaves partly unknown ("2027.??.??") as it stands.
std::string SpokenDate(const std::string& date) {
  static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
  // The fixed length and dots let substr cut month and day at offsets 5 and 8.
  const bool digits = date.size() == 10 && date[4] == '.' && date[7] == '.' &&
                      std::all_of(date.begin(), date.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
  if (!digits) return date;
  const int month = std::stoi(date.substr(5, 2)), day = std::stoi(date.substr(8, 2));
  // Keeps the month index within the twelve names; a month or day of "00" also returns the date as
  // it stands.
  if (month < 1 || month > 12 || day < 1 || day > 31) return date;
  return std::to_string(day) + " " + kMonths[month - 1] + " " + date.substr(0, 4);
}

}  // namespace

std::string LibraryScreen::RowText(const KeptGame& game) {
  // Two plies make a move and an odd last ply counts as a whole one: 41 plies give 21 moves, 0
  // give 0.
  const int moves = (game.Plies + 1) / 2;
  return game.Result + "  " + (game.Opponent.empty() ? "?" : game.Opponent) + "  " + std::to_string(moves) +
         (moves == 1 ? " move" : " moves") + (game.Date.empty() ? "" : "  " + game.Date);
}

std::string LibraryScreen::RowSpoken(const KeptGame& game) {
  const int moves = (game.Plies + 1) / 2;
  // Any other result, such as PGN's "*", is spoken as unfinished.
  const std::string result = game.Result == "1-0"       ? "White won"
                             : game.Result == "0-1"     ? "Black won"
                             : game.Result == "1/2-1/2" ? "drawn"
                                                        : "unfinished";
  return (game.Opponent.empty() ? "Unknown" : game.Opponent) + ", " + result + ", " + std::to_string(moves) +
         (moves == 1 ? " move" : " moves") + (game.Date.empty() ? "" : ", " + SpokenDate(game.Date));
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
  // Rounds up, with one page even for an empty library: 15 games give (15 + 6) / 7 = 3 pages, 14
  // give 2.
  const int pages = std::max(1, static_cast<int>((games_.size() + kRows - 1) / kRows));
  // Newer and Older step without a check; this brings page_ back into range, also when the library
  // has shrunk.
  page_ = std::clamp(page_, 0, pages - 1);
  for (int row = 0; row < kRows; ++row) {
    const std::size_t index = static_cast<std::size_t>(page_ * kRows + row);
    const bool shown = index < games_.size();
    if (Rows[row].button != nullptr) Rows[row].button->gameObject().setActive(shown);
    if (!shown || Rows[row].label == nullptr) continue;
    const KeptGame& game = games_[index];
    // An empty chosen_ equals no id, so no row is marked before a choice.
    const bool chosen = chosen_ == game.Id;
    Rows[row].label->text = (chosen ? "> " : "") + RowText(game);
    Rows[row].button->accessibleName = RowSpoken(game);
    Rows[row].button->accessibleRole.chosen = chosen;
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
  if (MessageText != nullptr) {
    MessageText->text = message_;
    // The chosen row's words as a screen reader hears the row.
    const auto chosen = std::find_if(games_.begin(), games_.end(), [&](const KeptGame& g) { return chosen_ == g.Id; });
    // Only the chosen row's own text gets spoken words; another message leaves them empty. The
    // comparison relies on Choose storing exactly RowText.
    MessageText->spoken = chosen != games_.end() && message_ == RowText(*chosen) ? "Chosen: " + RowSpoken(*chosen) : "";
  }
}

void LibraryScreen::Choose(int row) {
  const std::size_t index = static_cast<std::size_t>(page_ * kRows + row);
  // Rows past the last game on a short page are ignored.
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
  // Replaying comes before any change to the store, so a game that is gone or gives no engine
  // leaves the stored game untouched.
  auto engine = game ? GameLibrary::Replayed(*game) : nullptr;
  if (!engine) {
    message_ = "Choose a game first";
    Refresh();
    return;
  }
  // Must precede the deletes, which remove the keys of the game being kept.
  library.KeepStoredGame();
  // Clears the old game's keys first, so none that is not rewritten below remains beside the new
  // position.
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
  // Accepts "Choose0" to "Choose6"; the single digit suffices while kRows is at most 10.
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
