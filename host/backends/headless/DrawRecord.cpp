/*
 * Copies a frame's draw lists into plain strings and values, then answers lookups over that copy.
 * Each capture replaces the previous contents, so a record describes one frame at a time. The
 * lookups scan in stored order and give null, or a count of zero, when nothing matches. Pointers
 * they return lead into the record's vectors and must not be kept across the next capture.
 */
#include "host/backends/headless/DrawRecord.h"

#include <algorithm>

#include "host/GameObject.h"

namespace host {

void DrawRecord::capture(const RenderFrame& frame, const GuiDrawList& gui) {
  camera = frame.camera != nullptr ? frame.camera->name() : std::string();
  texts.clear();
  rects.clear();
  objects.clear();
  for (const auto& draw : frame.meshes) {
    // The object and mesh must be non-null; a missing material becomes an empty name.
    objects.push_back({draw.object->name(), draw.mesh->name(), "", draw.material ? draw.material->name : ""});
  }
  for (const auto& draw : frame.sprites) {
    // Sprites are stored after all meshes, so findObject returns the mesh entry for a name that
    // has both.
    objects.push_back({draw.object->name(), "", draw.sprite->name, draw.material ? draw.material->name : ""});
  }
  for (const auto& command : gui.commands()) {
    switch (command.kind) {
      case GuiDrawCommand::Kind::Text:
        texts.push_back({std::string(gui.text(command)), command.rect, command.styleName, command.color, command.font,
                         command.wordWrap});
        break;
      case GuiDrawCommand::Kind::Rect:
        rects.push_back({command.rect, command.styleName, "", command.color, command.shape});
        break;
      case GuiDrawCommand::Kind::Texture:
        // Shares the list with filled rectangles, so findRect and countRects see both kinds.
        rects.push_back({command.rect, command.styleName, command.texture->name(), command.color, {}});
        break;
    }
  }
}

const DrawRecord::GuiText* DrawRecord::findText(std::string_view text) const {
  auto it = std::find_if(texts.begin(), texts.end(), [&](const GuiText& t) { return t.text == text; });
  return it != texts.end() ? &*it : nullptr;
}

const DrawRecord::GuiText* DrawRecord::findTextContaining(std::string_view part) const {
  // An empty part is found at position 0 of any text, so it matches the first one.
  auto it = std::find_if(texts.begin(), texts.end(),
                         [&](const GuiText& t) { return t.text.find(part) != std::string::npos; });
  return it != texts.end() ? &*it : nullptr;
}

const DrawRecord::ObjectDraw* DrawRecord::findObject(std::string_view name) const {
  auto it = std::find_if(objects.begin(), objects.end(), [&](const ObjectDraw& o) { return o.object == name; });
  return it != objects.end() ? &*it : nullptr;
}

const DrawRecord::GuiRect* DrawRecord::findRect(std::string_view style) const {
  auto it = std::find_if(rects.begin(), rects.end(), [&](const GuiRect& r) { return r.style == style; });
  return it != rects.end() ? &*it : nullptr;
}

std::size_t DrawRecord::countRects(std::string_view style) const {
  return static_cast<std::size_t>(
      std::count_if(rects.begin(), rects.end(), [&](const GuiRect& r) { return r.style == style; }));
}

}  // namespace host
