#pragma once

#include <cstdint>
#include <optional>

#include "host/Component.h"
#include "host/Ray.h"

namespace host {

class GameObject;
class Scene;

// A box in the object's local space that rays can hit; it turns and scales with the object.
class BoxCollider : public ComponentOf<BoxCollider> {
 public:
  static constexpr std::string_view kKind = "BoxCollider";
  Vec3 center;
  Vec3 size{1, 1, 1};
  // What the collider stands for to the scene's owner (a board square's
  // index), so that a hit needs no parsing of names; -1: nothing.
  int index = -1;
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  GameObject* object = nullptr;
  Vec3 point;
  float distance = 0;
};

constexpr std::uint32_t layerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

// The nearest collider hit by `ray` within `maxDistance`, among enabled
// colliders on active objects whose layer is in `layerMask`.
std::optional<RaycastHit> raycast(const Scene& scene, const Ray& ray, float maxDistance, std::uint32_t layerMask);

}  // namespace host
