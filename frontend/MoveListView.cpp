/*
 * Wraps the numbered moves into measured cells and draws the lines that are in view, with a mark
 * and a scrollbar. A draw measures again when the move count, the last move's text, the width or
 * the font size has changed, then settles the scroll position, takes a tap and adds the shapes.
 * The order matters: the automatic scroll comes before the user's input, and the tap is tested
 * before the boxes it needs are replaced.
 */
#include "MoveListView.h"

#include <algorithm>
#include <cmath>

#include "host/gui/Design.h"
#include "host/gui/TextLayout.h"

using namespace host;

namespace {}  // namespace

std::string MoveListView::Spoken(const std::vector<NumberedMove>& moves) {
  return moves.empty() ? "Moves: none yet" : "Moves: " + MoveListText(moves);
}

void MoveListView::layOut(const Font& font, const std::vector<NumberedMove>& moves, float width) {
  cells_.clear();
  float space = textWidth(font, " "), x = 0;
  int line = 0;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    Cell cell;
    cell.prefix = moves[i].Prefix(i == 0);
    cell.prefixWidth = textWidth(font, cell.prefix);
    cell.width = cell.prefixWidth + textWidth(font, moves[i].text);
    // A number stays on the line of its move.
    if (x > 0 && x + cell.width > width) {
      ++line;
      x = 0;
    }
    cell.x = x;
    cell.line = line;
    x += cell.width + 2 * space;
    cells_.push_back(std::move(cell));
  }
  lines_ = cells_.empty() ? 0 : line + 1;
}

void MoveListView::Mark(std::optional<std::size_t> index) {
  // Marking the same move again leaves the user's scrolling alone. The first call always counts,
  // even with no index, because it ends the marking of the latest move.
  if (!markLatest_ && marked_ == index) return;
  markLatest_ = false;
  marked_ = index;
  markMoved_ = true;
}

void MoveListView::takeTap(const Input& input, const Rect& rect, float lineHeight) {
  if (!input.pointerReleasedThisFrame()) return;
  const Vec2 from = input.pressPosition(), to = input.releasePosition();
  if (!rect.contains(from) || !rect.contains(to) ||
      std::abs(to.x - from.x) + std::abs(to.y - from.y) > 0.5f * lineHeight)
    return;
  // These boxes are from the previous draw, the picture the user was pressing on.
  for (const auto& [index, box] : drawn_)
    if (box.contains(to)) tapped_ = index;
}

void MoveListView::draw(Gui& gui, const Input* input, const Rect& rect, const Font& font,
                        const std::vector<NumberedMove>& moves) {
  gui.accessible().addText(rect, Spoken(moves));
  if (rect.width <= 0 || rect.height <= 0) return;
  const std::string& last = moves.empty() ? laidLast_ : moves.back().text;
  // The text catches a last move that was replaced by another while the count stayed the same.
  bool grown = moves.size() != laidMoves_ || last != laidLast_;
  if (grown || rect.width != laidWidth_ || font.size != laidSize_) {
    layOut(font, moves, rect.width);
    laidMoves_ = moves.size();
    laidLast_ = moves.empty() ? "" : moves.back().text;
    laidWidth_ = rect.width;
    laidSize_ = font.size;
  }
  float fontLine = font.face != nullptr ? font.face->lineHeight(font.size) : font.size;
  float lineHeight = fontLine * 1.25f;
  visible_ = lineHeight > 0 ? std::max(1, static_cast<int>(rect.height / lineHeight)) : 1;
  // The largest allowed first line: 10 lines with 4 visible give 6, and a list that fits gives 0.
  float end = static_cast<float>(std::max(0, lines_ - visible_));
  if (grown && markLatest_) scroll_.first = end;  // a new move (or one taken back) shows the latest
  if (markMoved_ || (grown && !markLatest_)) {
    // The marked move's line comes into view, the list moving as little as it must.
    if (marked_ && *marked_ < cells_.size()) {
      const auto line = static_cast<float>(cells_[*marked_].line);
      scroll_.first = std::clamp(scroll_.first, line - static_cast<float>(visible_ - 1), line);
    }
    markMoved_ = false;
  }
  if (input != nullptr) scroll_.take(*input, rect, lineHeight, visible_, 1);
  // NaN is replaced first because clamp's comparisons would let it through.
  scroll_.first = std::clamp(std::isnan(scroll_.first) ? end : scroll_.first, 0.0f, end);
  if (input != nullptr) takeTap(*input, rect, lineHeight);

  GuiDrawList& list = gui.drawList();
  int top = firstLine();
  drawn_.clear();
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Cell& cell = cells_[i];
    if (cell.line < top || cell.line >= top + visible_) continue;
    float y = rect.y + static_cast<float>(cell.line - top) * lineHeight;
    Rect box{rect.x + cell.x, y, cell.width, lineHeight};
    drawn_.emplace_back(i, box);
    if (IsMarked(i)) {
      float pad = 0.2f * fontLine;
      list.addRect({box.x + cell.prefixWidth - pad, y, cell.width - cell.prefixWidth + 2 * pad, lineHeight},
                   design::Current().moveMark, "latestMove");
    }
    if (!cell.prefix.empty())
      list.addText({box.x, y, cell.prefixWidth, lineHeight}, cell.prefix, font, design::Current().textMuted,
                   TextAnchor::MiddleLeft, false, "moveNumber");
    list.addText({box.x + cell.prefixWidth, y, cell.width - cell.prefixWidth, lineHeight}, moves[i].text, font,
                 design::Current().text, TextAnchor::MiddleLeft, false, IsMarked(i) ? "latestMoveText" : "move");
  }
  if (lines_ > visible_) {
    float barWidth = std::max(3.0f, 0.012f * rect.width);
    float share = static_cast<float>(visible_) / static_cast<float>(lines_);
    float height = std::max(rect.height * share, barWidth * 2);
    float y = rect.y + (rect.height - height) * (end > 0 ? scroll_.first / end : 0);
    list.addRect({rect.x + rect.width - barWidth, y, barWidth, height}, design::Current().textMuted, "scrollbar");
  }
}
