// The library's files: Export and Import through the file chooser natively,
// a download or the clipboard in the browser.
#include <filesystem>

#include "LibraryScreen.h"
#include "host/Camera.h"
#include "host/Host.h"

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  // Both ends are found by position: for "  a b\n" the first is 2 and the last is 4, so 4 - 2 + 1
  // = 3 characters remain. The early return above is needed because text of blanks alone has no
  // such positions.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string FileDate(const std::string& date) {
  std::string safe;
  // Anything but a digit becomes a dash, so separators and question marks cannot upset the file
  // name: "12/3" turns into "12-3".
  for (char c : date) safe += (c >= '0' && c <= '9') ? c : '-';
  return safe.empty() ? "undated" : safe;
}

}  // namespace

void LibraryScreen::Download(const std::string& fileName, const std::string& text) {
  const bool offered = host().platform().download(fileName, text);
  message_ = offered ? "Downloaded " + fileName : "The download failed";
}

void LibraryScreen::OpenChooser(FileChooser::Mode mode, FileTask task, std::string name) {
  task_ = task;
  // The chooser reopens in the folder CloseChooser last remembered, and in StartFolder() until
  // there is one.
  chooser_.Show(mode, folder_.empty() ? StartFolder() : folder_, std::move(name));
  // The chooser covers the screen: the library's own buttons take no taps under it.
  hidden_.clear();
  for (const auto& object : host().scene().objects()) {
    // Only active root objects are hidden and recorded, so CloseChooser does not switch on
    // something that was already off. This object is left alone because its onGUI draws the
    // chooser, and cameras are skipped as well.
    if (object->parent() != nullptr || object.get() == &gameObject() || !object->activeSelf()) continue;
    if (object->getComponent<host::Camera>() != nullptr) continue;
    object->setActive(false);
    hidden_.push_back(object.get());
  }
}

void LibraryScreen::CloseChooser() {
  folder_ = chooser_.Listing().folder;
  chooser_.Close();
  // These are plain pointers, so the hidden objects must stay alive for as long as the chooser is
  // open.
  for (host::GameObject* object : hidden_) object->setActive(true);
  hidden_.clear();
  Refresh();
}

void LibraryScreen::Export() {
  const auto game = chosen_ ? GameLibrary(host().settings()).Game(*chosen_) : std::nullopt;
  if (!game) {
    message_ = "Choose a game first";
  } else {
    const std::string name = "pocket-chess-" + FileDate(game->Date) + "-" + std::to_string(game->Id) + ".pgn";
    if (host().platform().offersDownloads()) {
      Download(name, GameLibrary::PgnText(*game));
    } else {
      // The id is kept, not the game: TakeChosenFile looks it up again when the path is chosen and
      // reports a game that has gone from the library.
      exporting_ = game->Id;
      OpenChooser(FileChooser::Mode::Save, FileTask::ExportOne, name);
    }
  }
  Refresh();
}

void LibraryScreen::ExportAll() {
  if (host().platform().offersDownloads()) {
    Download("pocket-chess-library.pgn", GameLibrary(host().settings()).PgnTextOfAll());
  } else {
    OpenChooser(FileChooser::Mode::Save, FileTask::ExportAll, "pocket-chess-library.pgn");
  }
  Refresh();
}

void LibraryScreen::Import() {
  if (host().platform().offersDownloads()) {
    ImportPasted();
  } else {
    OpenChooser(FileChooser::Mode::Open, FileTask::Import);
  }
}

void LibraryScreen::ImportPasted() {
  const std::optional<std::string> pasted = host().platform().pastedText();
  GameLibrary library(host().settings());
  std::string problem;
  std::optional<std::uint64_t> imported;
  const std::string text = pasted ? Trimmed(*pasted) : "";
  std::error_code error;
  if (text.empty()) {
    message_ = host().platform().offersDownloads() ? "Nothing pasted: nothing imported"
                                                   : "Copy a game's PGN, or a .pgn file's path, then tap Paste";
    Refresh();
    return;
  }
  // One line under 4096 characters that names an existing file is taken as a path; everything else
  // is read as PGN text. The cheap tests come first, so a long paste never reaches the file
  // system, and the error_code form makes a failed lookup count as "not a file" instead of
  // throwing.
  if (text.find('\n') == std::string::npos && text.size() < 4096 && std::filesystem::is_regular_file(text, error)) {
    imported = library.ImportFile(text, problem);
  } else {
    imported = library.ImportText(text, problem);
  }
  if (imported) {
    chosen_ = *imported;
    page_ = 0;
    const auto game = library.Game(*imported);
    message_ = "Imported: " + (game ? game->Opponent : std::string("a game"));
  } else {
    message_ = "Not imported: " + problem;
  }
  Refresh();
}

// Carries out the task OpenChooser noted, on the path now chosen. Each failure puts its reason in
// the chooser and returns before CloseChooser, so the player can pick another file or name; only
// success closes it and shows the library again.
void LibraryScreen::TakeChosenFile() {
  const std::string path = chooser_.Path().string();
  GameLibrary library(host().settings());
  std::string problem;
  if (task_ == FileTask::Import) {
    const std::optional<std::uint64_t> imported = library.ImportFile(path, problem);
    if (!imported) {
      chooser_.SetMessage("Not imported: " + problem);
      return;
    }
    chosen_ = *imported;
    page_ = 0;
    const auto game = library.Game(*imported);
    message_ = "Imported: " + (game ? game->Opponent : std::string("a game"));
  } else {
    bool written = false;
    if (task_ == FileTask::ExportAll) {
      written = library.ExportAll(path, problem);
    } else if (const auto game = library.Game(exporting_)) {
      // The three outcomes share `written` and `problem`: a missing game leaves `written` false
      // and sets its own reason, so it is reported just like a failed write.
      written = GameLibrary::ExportGame(*game, path, problem);
    } else {
      problem = "the game is no longer in the library";
    }
    if (!written) {
      chooser_.SetMessage("Not saved: " + problem);
      return;
    }
    message_ = "Saved to " + path;
  }
  CloseChooser();
}

void LibraryScreen::onGUI() {
  switch (chooser_.Draw(host())) {
    case FileChooser::Action::None: break;
    case FileChooser::Action::Chosen: TakeChosenFile(); break;
    case FileChooser::Action::Paste:
      ImportPasted();
      // ImportPasted returns nothing, so its message tells the outcome. The prefix must match the
      // text set there; "Not imported: " does not pass, because the match has to begin at position
      // 0.
      if (message_.rfind("Imported: ", 0) == 0) {
        CloseChooser();
      } else {
        chooser_.SetMessage(message_);
      }
      break;
    case FileChooser::Action::Cancel:
      // Clearing before CloseChooser matters, as its Refresh would otherwise run with an older
      // message still set.
      message_.clear();
      CloseChooser();
      break;
  }
}
