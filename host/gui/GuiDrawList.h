#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/Color.h"
#include "host/Rect.h"
#include "host/Texture.h"
#include "host/gui/Font.h"
#include "host/gui/TextLayout.h"

namespace host {

// The shape of a filled rectangle, in pixels. All zero: a plain rectangle.
struct RectShape {
  float radius = 0;  // of the corners, held to half the shorter side
  float blur = 0;    // the edge fades out over this width on either side of it (a soft shadow)
  float stroke = 0;  // > 0: only a ring this wide inside the edge (a focus frame)
  bool plain() const { return radius <= 0 && blur <= 0 && stroke <= 0; }
  friend bool operator==(const RectShape&, const RectShape&) = default;
};

// What the GUI drew this frame, in drawing order: filled rectangles, textures
// and texts, in screen pixels. The renderer turns it into batched quads; the
// headless back end keeps it as the record of the frame. Reset each frame with
// its memory kept.
struct GuiDrawCommand {
  enum class Kind { Rect, Texture, Text };
  Kind kind = Kind::Rect;
  Rect rect;
  Color color;
  const Texture* texture = nullptr;  // Texture: the picture (valid while the frame renders)
  Rect uv{0, 0, 1, 1};
  RectShape shape;            // Rect: rounded, blurred or a ring
  std::size_t textBegin = 0;  // Text: bytes in the list's text buffer
  std::size_t textLength = 0;
  Font font;
  TextAnchor anchor = TextAnchor::UpperLeft;
  bool wordWrap = false;
  Rect clip;              // Text: nothing is drawn outside it
  std::string styleName;  // the style that drew it
};

class GuiDrawList {
 public:
  void clear() {
    commands_.clear();
    text_.clear();
  }
  void addRect(const Rect& rect, Color color, std::string_view styleName, RectShape shape = {});
  // A panel, card or button standing above what lies under it: a soft shadow
  // below it (style "shadow"), then the rectangle with rounded corners;
  // `elevation` (pixels) is how far it stands up, 0 for no shadow.
  void addRaised(const Rect& rect, Color color, std::string_view styleName, float radius, float elevation);
  void addTexture(const Rect& rect, const Texture& texture, Color color, const Rect& uv, std::string_view styleName);
  void addText(const Rect& rect, std::string_view text, const Font& font, Color color, TextAnchor anchor, bool wordWrap,
               std::string_view styleName);

  // A button's icon before its words, centred as one group in `rect` on one
  // line (styles "Icon" and `textStyle`), drawn smaller down to `smallest`
  // pixels where that makes it fit, or else, when `wrap`, with the words on
  // two lines beside it; false, drawing nothing, when the group still does
  // not fit: the words alone matter more.
  bool addIconAndText(const Rect& rect, std::string_view icon, std::string_view text, Font font, Color color,
                      std::string_view textStyle, float smallest, bool wrap = false);

  // Moves everything drawn so far (a screen coming in).
  void offsetAll(Vec2 by);

  const std::vector<GuiDrawCommand>& commands() const { return commands_; }
  std::string_view text(const GuiDrawCommand& command) const {
    return std::string_view(text_).substr(command.textBegin, command.textLength);
  }

 private:
  std::vector<GuiDrawCommand> commands_;
  std::string text_;
  TextLayout scratch_;  // for measuring wrapped words, keeping its memory
};

}  // namespace host
