/*
 * Breaks a text into lines, keeps a scroll position among them and draws only the lines on view.
 * draw settles the layout and the visible line count first, because takeInput measures its steps
 * by both, and it clamps the position only after the input. Requests such as scrollToEnd can
 * therefore overshoot until the next draw.
 */
#include "ScrolledText.h"

#include <algorithm>
#include <cmath>
#include "host/gui/Design.h"

using namespace host;

void ScrolledText::takeInput(const Input& input, const Rect& rect) {
  // A page is one line short of a screenful, so 20 visible lines move by 19 and one stays on view;
  // it is never less than 1.
  float page = static_cast<float>(std::max(1, visible_ - 1));
  scroll_.take(input, rect, layout_.lineHeight, visible_, 3);
  if (input.keyPressedThisFrame(Key::Down)) scroll_.first += 1;
  if (input.keyPressedThisFrame(Key::Up)) scroll_.first -= 1;
  if (input.keyPressedThisFrame(Key::Space)) scroll_.first += page;
  if (input.keyPressedThisFrame(Key::Home)) scroll_.first = 0;
  if (input.keyPressedThisFrame(Key::End)) scrollToEnd();
}

void ScrolledText::draw(Gui& gui, const Input& input, const Rect& rect, const std::string& text) {
  const GuiStyle& style = gui.skin().textArea;
  const Font& font = gui.skin().fontOf(style);
  float innerWidth = std::max(0.0f, rect.width - 2 * style.padding);
  float innerHeight = std::max(0.0f, rect.height - 2 * style.padding);
  // The line breaks are kept while text, width and font size stay the same.
  if (text != laidOut_ || innerWidth != laidWidth_ || font.size != laidSize_) {
    layoutText(font, text, innerWidth, layout_);
    laidOut_ = text;
    laidWidth_ = innerWidth;
    laidSize_ = font.size;
  }
  visible_ = layout_.lineHeight > 0 ? std::max(1, static_cast<int>(innerHeight / layout_.lineHeight)) : 1;
  takeInput(input, rect);
  float last = static_cast<float>(std::max(0, lineCount() - visible_));
  // std::clamp would let a NaN through, so that becomes 0 first.
  scroll_.first = std::clamp(std::isnan(scroll_.first) ? 0.0f : scroll_.first, 0.0f, last);

  // The screenful as its own lines: each already fits the width, so the text
  // area lays them out the same way again.
  std::string shown;
  auto top = static_cast<std::size_t>(firstLine());
  for (std::size_t i = top; i < layout_.lines.size() && i < top + static_cast<std::size_t>(visible_); ++i) {
    if (!shown.empty()) shown += '\n';
    shown.append(laidOut_, layout_.lines[i].begin, layout_.lines[i].end - layout_.lines[i].begin);
  }
  gui.textArea(rect, shown, text);  // a screen reader gets the whole text
  if (lineCount() > visible_) {
    float barWidth = std::max(4.0f, style.padding * 0.75f);
    float share = static_cast<float>(visible_) / static_cast<float>(lineCount());
    float height = std::max(rect.height * share, barWidth * 2);
    float y = rect.y + (rect.height - height) * (last > 0 ? scroll_.first / last : 0);
    gui.drawList().addRect({rect.x + rect.width - barWidth, y, barWidth, height}, design::Current().textMuted,
                           "scrollbar");
  }
}
