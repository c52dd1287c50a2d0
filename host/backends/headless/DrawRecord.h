#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/Color.h"
#include "host/Rect.h"
#include "host/RenderFrame.h"
#include "host/gui/Font.h"
#include "host/gui/GuiDrawList.h"

namespace host {

// What one frame drew, in plain values that tests can read: the GUI's texts and
// rectangles in drawing order, what each visible object shows, and the camera.
struct DrawRecord {
  struct GuiText {
    std::string text;
    Rect rect;
    std::string style;
    Color color;
    Font font;  // as drawn, so that a test can measure whether the text fits its rectangle
    bool wordWrap = false;
  };
  struct GuiRect {
    Rect rect;
    std::string style;
    std::string texture;  // the texture's name; empty for a filled rectangle
    Color color;
    RectShape shape;
  };
  struct ObjectDraw {
    std::string object;
    std::string mesh;    // the mesh's name, or empty for a sprite
    std::string sprite;  // the sprite's name, or empty for a mesh
    std::string material;
  };

  std::string camera;  // the active camera's object name, empty for none
  std::vector<GuiText> texts;
  std::vector<GuiRect> rects;
  std::vector<ObjectDraw> objects;

  void capture(const RenderFrame& frame, const GuiDrawList& gui);

  const GuiText* findText(std::string_view text) const;  // exact match, first drawn
  const GuiText* findTextContaining(std::string_view part) const;
  const ObjectDraw* findObject(std::string_view name) const;
  const GuiRect* findRect(std::string_view style) const;  // first drawn in that style
  std::size_t countRects(std::string_view style) const;
};

}  // namespace host
