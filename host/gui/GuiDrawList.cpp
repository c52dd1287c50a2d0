/*
 * Records drawing calls as a flat list of commands, where later ones lie over earlier ones. The
 * bytes of all texts go into one shared buffer and a command keeps its offset and length there,
 * while textures are kept by address. addRaised and addIconAndText are built from addRect and
 * addText, so their parts appear as separate commands.
 */
#include "host/gui/GuiDrawList.h"

#include <algorithm>
#include <cmath>

#include "host/gui/Design.h"

namespace host {

void GuiDrawList::addRect(const Rect& rect, Color color, std::string_view styleName, RectShape shape) {
  if (color.a <= 0) return;
  GuiDrawCommand& c = commands_.emplace_back();
  c.kind = GuiDrawCommand::Kind::Rect;
  c.rect = rect;
  c.color = color;
  // A 100 by 20 rectangle asked for radius 16 gets 10. The inner max keeps the upper bound from
  // falling below the lower one when a size is negative, which std::clamp does not allow.
  shape.radius = std::clamp(shape.radius, 0.0f, std::max(0.0f, std::min(rect.width, rect.height) / 2));
  shape.blur = std::max(shape.blur, 0.0f);
  shape.stroke = std::max(shape.stroke, 0.0f);
  c.shape = shape;
  c.styleName = styleName;
}

void GuiDrawList::addRaised(const Rect& rect, Color color, std::string_view styleName, float radius, float elevation) {
  if (elevation > 0 && color.a > 0) {
    // Light from above: the shadow falls a little below, as wide as the panel, and fades with it.
    Color shadow = design::Current().shadow;
    shadow.a *= color.a;
    // An elevation of 8 moves the shadow 4 down, adds 4 to its radius and blurs its edge by 8. It
    // goes in before the panel so that the panel covers it.
    Rect below{rect.x, rect.y + elevation / 2, rect.width, rect.height};
    addRect(below, shadow, "shadow", {radius + elevation / 2, elevation, 0});
  }
  addRect(rect, color, styleName, {radius, 0, 0});
}

void GuiDrawList::addTexture(const Rect& rect, const Texture& texture, Color color, const Rect& uv,
                             std::string_view styleName) {
  GuiDrawCommand& c = commands_.emplace_back();
  c.kind = GuiDrawCommand::Kind::Texture;
  c.rect = rect;
  c.color = color;
  c.texture = &texture;
  c.uv = uv;
  c.styleName = styleName;
}

void GuiDrawList::addText(const Rect& rect, std::string_view text, const Font& font, Color color, TextAnchor anchor,
                          bool wordWrap, std::string_view styleName) {
  if (text.empty()) return;
  GuiDrawCommand& c = commands_.emplace_back();
  c.kind = GuiDrawCommand::Kind::Text;
  c.rect = rect;
  c.clip = rect;
  c.color = color;
  // An offset, since appending may move the buffer and would leave a pointer dangling.
  c.textBegin = text_.size();
  c.textLength = text.size();
  text_.append(text);
  c.font = font;
  c.anchor = anchor;
  c.wordWrap = wordWrap;
  c.styleName = styleName;
}

bool GuiDrawList::addIconAndText(const Rect& rect, std::string_view icon, std::string_view text, Font font, Color color,
                                 std::string_view textStyle, float smallest, bool wrap) {
  if (icon.empty() || text.empty() || !font.isSet()) return false;
  float iconWidth = textWidth(font, icon), gap = 0.4f * font.size, wordsWidth = textWidth(font, text);
  bool wrapped = false;
  if (iconWidth + gap + wordsWidth > rect.width) {
    Font smaller = font;
    // Group width 250 in a room of 200 takes size 20 down to 16. The result is measured again
    // because text width need not scale exactly with size.
    smaller.size = std::floor(font.size * rect.width / (iconWidth + gap + wordsWidth));
    float smallerWidth = textWidth(smaller, icon) + 0.4f * smaller.size + textWidth(smaller, text);
    if (smaller.size >= smallest && smallerWidth <= rect.width) {
      font = smaller;
      iconWidth = textWidth(font, icon);
      gap = 0.4f * font.size;
      wordsWidth = textWidth(font, text);
    } else {
      // Two lines of words beside the icon, where they fit the button's height.
      if (!wrap) return false;
      // Wrapping goes back to the full font size; the smaller one was only tried.
      const float room = rect.width - iconWidth - gap;
      // Only between words: a word broken in two reads worse than no icon.
      for (std::size_t start = 0; start < text.size();) {
        // After the last space, find gives npos and the min turns it into the end of the text.
        std::size_t end = std::min(text.find(' ', start), text.size());
        if (textWidth(font, text.substr(start, end - start)) > room) return false;
        start = end + 1;
      }
      layoutText(font, text, room, scratch_);
      if (scratch_.lines.size() > 2 || scratch_.height > rect.height || scratch_.width + iconWidth + gap > rect.width)
        return false;
      wordsWidth = scratch_.width;
      wrapped = true;
    }
  }
  // An icon of 20, a gap of 8 and words of 72 in a width of 200 leave 50 on either side.
  float left = rect.x + (rect.width - iconWidth - gap - wordsWidth) / 2;
  addText({left, rect.y, iconWidth + 1, rect.height}, icon, font, color, TextAnchor::MiddleLeft, false, "Icon");
  addText({left + iconWidth + gap, rect.y, wordsWidth + 1, rect.height}, text, font, color, TextAnchor::MiddleLeft,
          wrapped, textStyle);
  return true;
}

// The clip has to move with the rectangle, or a shifted text would be cut at its old place.
// Commands added afterwards are not moved.
void GuiDrawList::offsetAll(Vec2 by) {
  for (GuiDrawCommand& c : commands_) {
    c.rect.x += by.x;
    c.rect.y += by.y;
    c.clip.x += by.x;
    c.clip.y += by.y;
  }
}

}  // namespace host
