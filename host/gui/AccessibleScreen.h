#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/Rect.h"

namespace host {

// What the screen shows as controls, for a screen reader and the keyboard:
// every button and text the GUI drew in a frame (immediate-mode controls and
// widgets alike), in drawing order, with its rectangle in screen pixels. The
// host hands it to the back end whenever it changes (Platform::screenChanged).
// What a control is beyond a button or a text: a heading, an item of a named
// list (the chosen one marked), a text whose every change is spoken (a
// screen's message line), the keys that press a button.
struct AccessibleRole {
  enum class Kind { Plain, Heading, ListItem, Status };
  Kind kind = Kind::Plain;
  std::string list;     // a list item's list, by its name ("Games")
  bool chosen = false;  // the list's chosen item
  std::string keys;     // a button's keys as the browser names them, space-separated ("ArrowRight")
  friend bool operator==(const AccessibleRole&, const AccessibleRole&) = default;
};

struct AccessibleControl {
  enum class Kind { Button, Text };
  Kind kind = Kind::Text;
  std::string name;  // the button's label or the text
  Rect rect;
  bool enabled = true;
  bool behindDialog = false;  // a button an open dialog keeps the keyboard away from
  AccessibleRole role{};
  friend bool operator==(const AccessibleControl&, const AccessibleControl&) = default;
};

class AccessibleScreen {
 public:
  void clear() { controls_.clear(); }
  // Empty names are left out: nothing to read.
  void addButton(const Rect& rect, std::string_view name, bool enabled = true, bool behindDialog = false,
                 const AccessibleRole& role = {});
  void addText(const Rect& rect, std::string_view text, const AccessibleRole& role = {});
  const std::vector<AccessibleControl>& controls() const { return controls_; }
  friend bool operator==(const AccessibleScreen&, const AccessibleScreen&) = default;

 private:
  std::vector<AccessibleControl> controls_;
};

}  // namespace host
