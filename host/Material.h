#pragma once

#include <memory>
#include <string>

#include "host/Color.h"
#include "host/Texture.h"

namespace host {

// How a surface looks: a colour, an optional texture, lit or flat.
struct Material {
  std::string name;
  Color color = Color::white();
  std::shared_ptr<Texture> texture;  // none: the colour alone
  bool lit = true;                   // false for markers and overlays that must keep their colour
};

}  // namespace host
