/*
 * Splits UTF-8 text into lines held as byte offsets, and converts between those lines, positions
 * in a rectangle and caret offsets. layoutText makes one greedy pass, adding up advances and
 * breaking when the next character would not fit. lineOrigin and caretAt read the stored lines, so
 * caretAt needs the same text and font as the layout.
 */
#include "host/gui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {
float advanceOf(const Font& font, char32_t c) { return font.face ? font.face->advance(c, font.size) : 0; }
}  // namespace

void layoutText(const Font& font, std::string_view text, float maxWidth, TextLayout& out) {
  out.lines.clear();
  out.lineHeight = font.face ? font.face->lineHeight(font.size) : 0;
  out.ascent = font.face ? font.face->ascent(font.size) : 0;
  out.width = 0;
  bool wrap = maxWidth > 0;

  TextLine line;
  std::size_t lastSpace = std::string_view::npos;  // byte offset of the last space on this line
  float widthAtSpace = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t charStart = pos;
    char32_t c = decodeUtf8(text, pos);
    if (c == U'\n') {
      line.end = charStart;
      out.lines.push_back(line);
      // The new line character belongs to no line, and a text that ends in one gets an empty last
      // line.
      line = {pos, pos, 0};
      lastSpace = std::string_view::npos;
      continue;
    }
    float a = advanceOf(font, c);
    // A space never causes a break, so trailing spaces may run past maxWidth. With characters 10
    // wide and maxWidth 40, "aa bbb" breaks at the second b: the first line is bytes 0 to 2, width
    // 20, and the next starts at byte 3 with one b already measured.
    if (wrap && line.width + a > maxWidth && c != U' ') {
      if (lastSpace != std::string_view::npos) {
        // Break at the last space: the space itself is dropped.
        TextLine done{line.begin, lastSpace, widthAtSpace};
        out.lines.push_back(done);
        std::size_t restBegin = lastSpace + 1;
        line = {restBegin, restBegin, textWidth(font, text.substr(restBegin, charStart - restBegin))};
        lastSpace = std::string_view::npos;
      } else if (charStart > line.begin) {
        // Without this condition, a first character wider than maxWidth would push an empty line
        // before itself.
        line.end = charStart;
        out.lines.push_back(line);
        line = {charStart, charStart, 0};
      }
    }
    if (c == U' ') {
      lastSpace = charStart;
      widthAtSpace = line.width;
    }
    line.width += a;
    line.end = pos;
  }
  line.end = text.size();
  // The last line is pushed even when empty, so an empty text has one line and its height is one
  // line height.
  out.lines.push_back(line);
  for (const auto& l : out.lines) out.width = std::max(out.width, l.width);
  out.height = out.lineHeight * static_cast<float>(out.lines.size());
}

TextLayout layoutText(const Font& font, std::string_view text, float maxWidth) {
  TextLayout layout;
  layoutText(font, text, maxWidth, layout);
  return layout;
}

float textWidth(const Font& font, std::string_view text) {
  float width = 0;
  for (std::size_t pos = 0; pos < text.size();) width += advanceOf(font, decodeUtf8(text, pos));
  return width;
}

Vec2 lineOrigin(const TextLayout& layout, std::size_t lineIndex, const Rect& rect, TextAnchor anchor) {
  // Relies on the enum listing three columns per row: MiddleRight is 5, so column 2 and row 1.
  int column = static_cast<int>(anchor) % 3;  // left, centre, right
  int row = static_cast<int>(anchor) / 3;     // upper, middle, lower
  float top = rect.y;
  if (row == 1) top = rect.y + (rect.height - layout.height) / 2;
  if (row == 2) top = rect.bottom() - layout.height;
  float width = lineIndex < layout.lines.size() ? layout.lines[lineIndex].width : 0;
  float left = rect.x;
  if (column == 1) left = rect.x + (rect.width - width) / 2;
  if (column == 2) left = rect.right() - width;
  return {left, top + layout.lineHeight * static_cast<float>(lineIndex)};
}

std::size_t caretAt(const Font& font, std::string_view text, const TextLayout& layout, const Rect& rect,
                    TextAnchor anchor, Vec2 point) {
  if (layout.lines.empty()) return 0;
  std::size_t lineIndex = 0;
  if (layout.lineHeight > 0) {
    float top = lineOrigin(layout, 0, rect, anchor).y;
    float row = std::floor((point.y - top) / layout.lineHeight);
    // Points above or below the text take the first or last line; clamping comes before the cast
    // because a negative row has no unsigned value.
    lineIndex = static_cast<std::size_t>(std::clamp(row, 0.0f, static_cast<float>(layout.lines.size() - 1)));
  }
  const TextLine& line = layout.lines[lineIndex];
  float x = lineOrigin(layout, lineIndex, rect, anchor).x;
  for (std::size_t pos = line.begin; pos < line.end;) {
    std::size_t charStart = pos;
    float a = advanceOf(font, decodeUtf8(text, pos));
    // The middle of a character divides its two caret positions: for one from 100 to 110, 104
    // gives the offset before it and 105 moves on.
    if (point.x < x + a / 2) return charStart;
    x += a;
  }
  return line.end;
}

}  // namespace host
