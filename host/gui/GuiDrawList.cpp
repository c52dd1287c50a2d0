/*
 * Appends one command per visible call, in call order; a fully transparent rectangle or an empty
 * text adds none. Texts share one buffer and are addressed by offset, so its growth does not
 * disturb earlier commands.
 */
#include "host/gui/GuiDrawList.h"

namespace host {

void GuiDrawList::addRect(const Rect& rect, Color color, std::string_view styleName) {
  if (color.a <= 0) return;
  GuiDrawCommand& c = commands_.emplace_back();
  c.kind = GuiDrawCommand::Kind::Rect;
  c.rect = rect;
  c.color = color;
  c.styleName = styleName;
}

void GuiDrawList::addTexture(const Rect& rect, const Texture& texture, Color color, const Rect& uv,
                             std::string_view styleName) {
  GuiDrawCommand& c = commands_.emplace_back();
  c.kind = GuiDrawCommand::Kind::Texture;
  c.rect = rect;
  c.color = color;
  // Only the address is kept, so the texture must outlive the reading of the list.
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
  // Taken before the append: after 10 bytes, "OK" gets begin 10 and length 2.
  c.textBegin = text_.size();
  c.textLength = text.size();
  text_.append(text);
  c.font = font;
  c.anchor = anchor;
  c.wordWrap = wordWrap;
  c.styleName = styleName;
}

}  // namespace host
