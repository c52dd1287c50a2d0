#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "host/Rect.h"
#include "host/Texture.h"

namespace host {

// A picture cut from a texture, drawn as a quad in the object's xy plane facing
// -z. Its size in world units is its pixel size / pixelsPerUnit; at the pieces'
// scale of 0.03, a 256-pixel sprite is 0.077 wide, most of a 0.1 square.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect uv{0, 0, 1, 1};  // part of the texture, 0..1 from the top left
  float pixelsPerUnit = 100;

  float worldWidth() const { return texture ? uv.width * static_cast<float>(texture->width()) / pixelsPerUnit : 0; }
  float worldHeight() const { return texture ? uv.height * static_cast<float>(texture->height()) / pixelsPerUnit : 0; }
  bool isValid() const { return texture && texture->isValid(); }
  // The largest rectangle of the sprite's own shape centred in area: pictures
  // keep their proportions on screens of any shape.
  Rect fittedInto(Rect area) const {
    const float w = worldWidth(), h = worldHeight();
    if (w <= 0 || h <= 0 || area.width <= 0 || area.height <= 0) return area;
    const float scale = std::min(area.width / w, area.height / h);
    const float fitW = w * scale, fitH = h * scale;
    return {area.x + (area.width - fitW) / 2, area.y + (area.height - fitH) / 2, fitW, fitH};
  }
};

}  // namespace host
