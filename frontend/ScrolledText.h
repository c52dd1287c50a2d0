#pragma once

#include <string>

#include "LineScroll.h"
#include "host/Input.h"
#include "host/Rect.h"
#include "host/gui/Gui.h"
#include "host/gui/TextLayout.h"

// A long text in a fixed rectangle of the GUI, a screenful at a time: the
// wheel, a drag inside it and the keys (arrows, page up and down, home, end)
// move it by lines. Drawn as a text area with a bar that shows where the
// screenful lies. Main thread only, during the GUI pass.
class ScrolledText {
 public:
  // Takes this frame's scrolling input and draws `text` from the current line.
  void draw(host::Gui& gui, const host::Input& input, const host::Rect& rect, const std::string& text);

  void scrollBy(float lines) { scroll_.first += lines; }
  void scrollToStart() { scroll_.first = 0; }
  void scrollToEnd() { scroll_.first = 1e9f; }  // clamped when next drawn

  int firstLine() const { return static_cast<int>(scroll_.first); }
  int lineCount() const { return static_cast<int>(layout_.lines.size()); }
  int visibleLines() const { return visible_; }

 private:
  void takeInput(const host::Input& input, const host::Rect& rect);

  LineScroll scroll_;
  int visible_ = 1;
  host::TextLayout layout_;
  std::string laidOut_;  // the text and width that layout_ holds
  float laidWidth_ = -1;
  float laidSize_ = -1;
};
