#pragma once

#include <memory>
#include <string>

#include "host/Color.h"
#include "host/Texture.h"

namespace host {

// How a surface looks: a colour, an optional texture, lit or flat; lit ones
// may shine (a highlight toward the light) and catch a rim of light along
// their outline, and the objects drawn with it may cast a soft round shadow on
// the floor beneath them.
struct Material {
  std::string name;
  Color color = Color::white();
  std::shared_ptr<Texture> texture;  // none: the colour alone
  bool lit = true;                   // false for markers and overlays that must keep their colour
  float specular = 0;                // strength of the highlight, 0..1
  float shininess = 32;              // the highlight's tightness (Blinn-Phong exponent)
  float rim = 0;                     // strength of the light along the outline, 0..1
  float contactShadow = 0;           // radius of the shadow on the floor, world units; 0: none
};

}  // namespace host
