/*
 * Keeps a folder listing, a name field and a message, and draws them afresh each pass, its buttons
 * calling the same public methods that other code can call. Each change of folder goes through
 * Load, which resets the page, the picked file and the pending replacement. Confirm turns this
 * state into path_, which it sets only when it returns true.
 */
#include "FileChooser.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "host/Host.h"
#include "host/gui/Design.h"
#include "host/gui/TextLayout.h"
#include "host/widgets/Widget.h"

namespace fs = std::filesystem;

namespace {

// A long text (a deep folder, a long name) by its end, "\u2026" before it, where the whole would not fit.
std::string EndThatFits(const host::Font& font, const std::string& head, const std::string& text, float width) {
  if (!font.isSet()) return head + text;
  const host::Font& small = font;
  if (host::textWidth(small, head + text) <= width) return head + text;
  std::size_t start = 0;
  // Cuts from the front a whole UTF-8 character at a time: the inner loop skips continuation
  // bytes, so no half character is left. If nothing fits, only the head and the ellipsis remain.
  while (start < text.size() && host::textWidth(small, head + "\u2026" + text.substr(start)) > width) {
    ++start;
    while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) ++start;
  }
  return head + "\u2026" + text.substr(start);
}

}  // namespace

void FileChooser::Show(Mode mode, const fs::path& folder, std::string name) {
  mode_ = mode;
  shown_ = true;
  name_ = std::move(name);
  picked_.clear();
  message_.clear();
  Load(folder);
}

// The message is overwritten with the listing's problem, so a caller's own message has to be set
// after the folder is loaded.
void FileChooser::Load(const fs::path& folder) {
  listing_ = ListFolder(folder);
  page_ = 0;
  picked_.clear();
  replacing_.clear();
  message_ = listing_.problem;
}

void FileChooser::Enter(const std::string& folder) {
  // Only a name listed as a folder is joined to the path, so a file's name, an unknown one or ".."
  // changes nothing.
  const auto found = std::find(listing_.entries.begin(), listing_.entries.end(), FolderEntry{folder, true});
  if (found != listing_.entries.end()) Load(listing_.folder / folder);
}

void FileChooser::Up() { Load(ParentFolder(listing_.folder)); }

void FileChooser::Home() { Load(StartFolder()); }

void FileChooser::Pick(const std::string& file) {
  const auto found = std::find(listing_.entries.begin(), listing_.entries.end(), FolderEntry{file, false});
  if (found == listing_.entries.end()) return;
  picked_ = file;
  if (mode_ == Mode::Save) name_ = file;
  message_.clear();
}

// Bytes from 0x80 up pass, so UTF-8 text can be typed; without the cast they would be negative
// where char is signed and fail the test. The limit of 255 counts bytes.
void FileChooser::Type(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f && name_.size() < 255) name_ += c;
}

void FileChooser::Erase() {
  // A whole UTF-8 character: its continuation bytes, then its first.
  while (!name_.empty() && (static_cast<unsigned char>(name_.back()) & 0xC0) == 0x80) name_.pop_back();
  if (!name_.empty()) name_.pop_back();
}

bool FileChooser::Confirm() {
  if (mode_ == Mode::Open) {
    if (picked_.empty()) {
      message_ = "Choose a .pgn file first";
      return false;
    }
    path_ = listing_.folder / picked_;
    return true;
  }
  std::string problem;
  const auto name = PgnFileName(name_, problem);
  if (!name) {
    message_ = problem;
    return false;
  }
  const fs::path path = listing_.folder / *name;
  std::error_code error;
  if (fs::is_directory(path, error)) {
    message_ = "A folder is called " + *name + ": choose another name";
    return false;
  }
  // The first Save of an existing file only remembers its path and asks; the next one with the
  // same path goes through. With a.pgn and b.pgn both there, saving a, then b, then a asks three
  // times, as only the last path is remembered.
  if (fs::exists(path, error) && path != replacing_) {
    replacing_ = path;
    message_ = *name + " is already there: Save again to replace it";
    return false;
  }
  path_ = path;
  return true;
}

FileChooser::Action FileChooser::Draw(host::Host& h) {
  if (!shown_) return Action::None;
  // No dialog is declared: the screen's own buttons are hidden, and the GUI's walk takes immediate-mode buttons only
  // outside one.
  host::Gui& gui = h.gui();
  const host::Input& input = h.input();
  // Keys are taken before anything is drawn, so the field shows them in the same pass.
  if (mode_ == Mode::Save) {
    Type(input.typedThisFrame());
    if (input.keyPressedThisFrame(host::Key::Backspace)) Erase();
  }
  const float width = static_cast<float>(h.screenWidth()), height = static_cast<float>(h.screenHeight());
  gui.drawList().addRect({0, 0, width, height}, host::design::Current().background, "chooser");
  // Rows a finger can take on a small window too.
  const float row = std::max(host::Widget::scaledToScreen(46), 48 * h.pixelRatio());
  const float gap = host::Widget::scaledToScreen(8);
  const float side = host::Widget::scaledToScreen(16);
  const float columnWidth = std::min(width - 2 * side, host::Widget::scaledToScreen(1000));
  const float left = (width - columnWidth) / 2;
  float y = side;
  // Hands out the next strip of the column and moves y past it, so the order of the calls is the
  // order on the screen.
  auto line = [&](float rows) {
    const host::Rect r{left, y, columnWidth, row * rows};
    y += row * rows + gap;
    return r;
  };
  // Buttons side by side across a row.
  auto across = [&](const host::Rect& r, int count, int index) {
    const float each = (r.width - gap * static_cast<float>(count - 1)) / static_cast<float>(count);
    return host::Rect{r.x + (each + gap) * static_cast<float>(index), r.y, each, r.height};
  };
  Action action = Action::None;

  gui.label(line(1), mode_ == Mode::Open ? "Import a game from a file" : "Export to a file");
  const host::Font& font = gui.skin().label.font.isSet() ? gui.skin().label.font : gui.skin().font;
  gui.label(line(0.8f), EndThatFits(font, "Folder: ", listing_.folder.string(), columnWidth));
  const host::Rect moves = line(1);
  const int movesCount = mode_ == Mode::Open ? 3 : 2;
  if (gui.button(across(moves, movesCount, 0), "Up")) Up();
  if (gui.button(across(moves, movesCount, 1), "Home")) Home();
  if (mode_ == Mode::Open && gui.button(across(moves, movesCount, 2), "Paste a game")) action = Action::Paste;
  if (mode_ == Mode::Save) gui.box(line(1), EndThatFits(font, "File name: ", name_ + "_", columnWidth * 0.95f));

  // The entries fill what the message and the last row leave.
  const float bottom = height - side - row - gap - row * 0.8f - gap;
  // The last row needs no gap after it, so one gap is added before dividing: with row 48, gap 8
  // and 272 free, 280 / 56 gives 5 rows.
  int rows = std::max(1, static_cast<int>(std::floor((bottom - y + gap) / (row + gap))));
  const int count = static_cast<int>(listing_.entries.size());
  const bool paged = count > rows;
  // One row is given up to Previous and More. The page count then rounds up: 11 entries at 4 a
  // page make 3 pages.
  if (paged) rows = std::max(1, rows - 1);
  const int pages = std::max(1, (count + rows - 1) / rows);
  // The number of pages can shrink between passes, when the window grows for instance, so the page
  // is brought back into range before it is used.
  page_ = std::clamp(page_, 0, pages - 1);
  if (count == 0) gui.label(line(1), listing_.problem.empty() ? "No folders or .pgn files here" : "");
  for (int i = page_ * rows; i < std::min(count, (page_ + 1) * rows); ++i) {
    const FolderEntry& entry = listing_.entries[static_cast<std::size_t>(i)];
    const std::string text =
        entry.folder ? "\u25B8 " + entry.name + "/" : (entry.name == picked_ ? "> " : "") + entry.name;
    if (gui.button(line(1), text)) {
      // Acted on after the pass's last use of the listing.
      if (entry.folder) {
        // Entering a folder replaces the listing that entry refers into, so the name is copied
        // first and the loop left at once.
        Enter(std::string(entry.name));
        break;
      }
      Pick(entry.name);
    }
  }
  if (paged) {
    // Keeps the paging buttons at the foot of the list when the last page is short.
    y = std::max(y, bottom - row);
    const host::Rect turn = line(1);
    if (page_ > 0 && gui.button(across(turn, 2, 0), "Previous")) --page_;
    if (page_ + 1 < pages && gui.button(across(turn, 2, 1), "More")) ++page_;
  }
  y = std::max(y, bottom + gap);
  gui.label(line(0.8f), message_);
  const host::Rect last = line(1);
  // Return confirms only while the keyboard is on no button.
  const bool confirmed = gui.button(across(last, 2, 0), mode_ == Mode::Open ? "Open" : "Save") ||
                         (input.keyPressedThisFrame(host::Key::Return) && !gui.keyboardOnButton());
  if (confirmed && Confirm()) action = Action::Chosen;
  if (gui.button(across(last, 2, 1), "Cancel")) action = Action::Cancel;
  return action;
}
