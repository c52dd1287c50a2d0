#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "host/Rect.h"
#include "host/gui/Font.h"

namespace host {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextLine {
  std::size_t begin = 0;  // byte offsets into the text
  std::size_t end = 0;
  float width = 0;
};

// Lines of a text laid out in a font; wrapping at spaces when a width is given,
// and at explicit new lines always.
struct TextLayout {
  std::vector<TextLine> lines;
  float lineHeight = 0;
  float ascent = 0;
  float width = 0;   // of the widest line
  float height = 0;  // lines x line height
};

// Fills `out` (keeping its memory). maxWidth <= 0: no wrapping. A word longer
// than the width is broken between characters.
void layoutText(const Font& font, std::string_view text, float maxWidth, TextLayout& out);
TextLayout layoutText(const Font& font, std::string_view text, float maxWidth);

float textWidth(const Font& font, std::string_view text);

// Where a laid-out line starts inside `rect` (top left of the line box).
Vec2 lineOrigin(const TextLayout& layout, std::size_t lineIndex, const Rect& rect, TextAnchor anchor);

// The byte offset of the caret position nearest to `point` (between characters).
std::size_t caretAt(const Font& font, std::string_view text, const TextLayout& layout, const Rect& rect,
                    TextAnchor anchor, Vec2 point);

}  // namespace host
