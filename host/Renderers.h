#pragma once

#include <memory>

#include "host/Color.h"
#include "host/Component.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/Sprite.h"

namespace host {

// What draws an object; switching the component off hides the object without
// deactivating it.
class Renderer : public Component {
 public:
  std::shared_ptr<Material> material;
};

// The shape a MeshRenderer on the same object draws.
class MeshFilter : public ComponentOf<MeshFilter> {
 public:
  static constexpr std::string_view kKind = "MeshFilter";
  std::shared_ptr<Mesh> mesh;
};

class MeshRenderer : public ComponentOf<MeshRenderer, Renderer> {
 public:
  static constexpr std::string_view kKind = "MeshRenderer";
};

class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
 public:
  static constexpr std::string_view kKind = "SpriteRenderer";
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
};

}  // namespace host
