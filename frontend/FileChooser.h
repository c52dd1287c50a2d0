#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "FolderListing.h"

namespace host {
class Host;
}

// A PGN file chosen in a folder, drawn with the immediate-mode GUI over the
// whole screen: the folder shown, Up and Home, its subfolders (a tap goes in)
// and its .pgn files a page at a time; to open, a tapped file is chosen and
// Open takes it; to save, a file name field (typed text, Backspace; a tapped
// file gives its name) and Save, which asks again before replacing a file.
// Paths are only ever joined from the folder shown and a checked name. Main
// thread only, during the GUI pass.
class FileChooser {
 public:
  enum class Mode { Open, Save };
  // What the player did this pass.
  enum class Action { None, Chosen, Paste, Cancel };

  void Show(Mode mode, const std::filesystem::path& folder, std::string name = {});
  void Close() { shown_ = false; }
  bool Shown() const { return shown_; }
  Mode GetMode() const { return mode_; }

  // Draws it and takes the pointer, the keys and typed text. On Chosen, Path() is the file.
  Action Draw(host::Host& h);

  // What the buttons do, for the screen and the tests.
  void Enter(const std::string& folder);  // a subfolder of the one shown
  void Up();
  void Home();
  void Pick(const std::string& file);  // a file of the folder shown
  bool Confirm();                      // Open or Save: false, and Message() says why, when nothing usable is chosen
  void Type(std::string_view text);    // into the name field
  void Erase();                        // the field's last character

  const FolderListing& Listing() const { return listing_; }
  const std::string& Name() const { return name_; }
  const std::string& Picked() const { return picked_; }
  const std::filesystem::path& Path() const { return path_; }
  const std::string& Message() const { return message_; }
  void SetMessage(std::string message) { message_ = std::move(message); }

 private:
  void Load(const std::filesystem::path& folder);

  Mode mode_ = Mode::Open;
  bool shown_ = false;
  FolderListing listing_;
  std::string name_;    // the save field
  std::string picked_;  // the file chosen to open
  std::filesystem::path path_;
  std::filesystem::path replacing_;  // the existing file a second Save replaces
  std::string message_;
  int page_ = 0;
};
