#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "LineScroll.h"
#include "MoveList.h"
#include "host/Input.h"
#include "host/Rect.h"
#include "host/gui/Font.h"
#include "host/gui/Gui.h"

// The game's moves in a rectangle of the game screen, wrapped into lines
// ("1. e4 e5 2. Nf3 ..."), the latest marked (or the one chosen with Mark). A
// new move, or a newly marked one, brings its line into view; the wheel, a
// drag inside the list and PageUp/PageDown scroll back and forth by lines; a
// tap on a move is kept for Tapped. A screen reader gets the whole list as one
// text. Main thread only, during the GUI pass.
class MoveListView {
 public:
  // `input` is null while something else has the screen: the list is shown but not scrolled.
  void draw(host::Gui& gui, const host::Input* input, const host::Rect& rect, const host::Font& font,
            const std::vector<NumberedMove>& moves);

  // Marks the move at `index` from now on instead of the latest; none: no move.
  void Mark(std::optional<std::size_t> index);
  // The move tapped during the last draw, once: a press and release on it
  // without a drag.
  std::optional<std::size_t> Tapped() { return std::exchange(tapped_, std::nullopt); }

  // The moves in sight at the last draw: each one's index and where it was drawn.
  const std::vector<std::pair<std::size_t, host::Rect>>& Drawn() const { return drawn_; }

  int firstLine() const { return static_cast<int>(scroll_.first); }
  int lineCount() const { return lines_; }
  int visibleLines() const { return visible_; }

  // The spoken form: "Moves: 1. e4 e5 2. Nf3", or that there are none yet.
  static std::string Spoken(const std::vector<NumberedMove>& moves);

 private:
  struct Cell {
    std::string prefix;  // the move number, drawn fainter
    float prefixWidth = 0, width = 0, x = 0;
    int line = 0;
  };
  void layOut(const host::Font& font, const std::vector<NumberedMove>& moves, float width);
  void takeTap(const host::Input& input, const host::Rect& rect, float lineHeight);
  bool IsMarked(std::size_t index) const { return markLatest_ ? index + 1 == cells_.size() : marked_ == index; }

  std::vector<Cell> cells_;
  std::size_t laidMoves_ = 0;
  std::string laidLast_;
  float laidWidth_ = -1, laidSize_ = -1;
  int lines_ = 0, visible_ = 1;
  LineScroll scroll_;
  bool markLatest_ = true, markMoved_ = false;
  std::optional<std::size_t> marked_, tapped_;
  std::vector<std::pair<std::size_t, host::Rect>> drawn_;
};
