/*
 * Finds the nearest box a ray meets by going through all the scene's objects and their components.
 * Instead of turning the box, raycast() brings the ray into the object's local space, where the
 * box is axis-aligned and intersectBox() can clip the ray one axis at a time.
 */
#include "host/Physics.h"

#include <cmath>
#include <limits>

#include "host/Scene.h"

namespace host {

namespace {

// Slab test in the box's local space; returns the ray parameter of the entry
// point (0 when the origin lies inside).
std::optional<float> intersectBox(Vec3 origin, Vec3 direction, Vec3 lo, Vec3 hi) {
  float tNear = 0, tFar = std::numeric_limits<float>::infinity();
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  const float l[3] = {lo.x, lo.y, lo.z};
  const float h[3] = {hi.x, hi.y, hi.z};
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to this pair of faces, the ray lies between them along its whole length or misses;
    // dividing would be useless.
    if (std::fabs(d[axis]) < 1e-12f) {
      if (o[axis] < l[axis] || o[axis] > h[axis]) return std::nullopt;
      continue;
    }
    float t0 = (l[axis] - o[axis]) / d[axis], t1 = (h[axis] - o[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    tNear = std::max(tNear, t0);
    tFar = std::min(tFar, t1);
    // A box wholly behind the origin also fails here: its tFar is negative while tNear starts at
    // 0.
    if (tNear > tFar) return std::nullopt;
  }
  return tNear;
}

}  // namespace

std::optional<RaycastHit> raycast(const Scene& scene, const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  std::optional<RaycastHit> best;
  for (const auto& object : scene.objects()) {
    if (object->destroyed() || (layerMask & layerBit(object->layer)) == 0 || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      auto* collider = dynamic_cast<BoxCollider*>(component.get());
      if (collider == nullptr || !collider->enabled()) continue;
      Mat4 toLocal = inverse(object->worldMatrix());
      // The local direction is not normalised, so its parameter measures world distance.
      Vec3 localOrigin = toLocal.transformPoint(ray.origin);
      Vec3 localDirection = toLocal.transformDirection(ray.direction);
      Vec3 half = collider->size * 0.5f;
      // The absolute values keep lo <= hi when a size is negative.
      Vec3 lo{collider->center.x - std::fabs(half.x), collider->center.y - std::fabs(half.y),
              collider->center.z - std::fabs(half.z)};
      Vec3 hi{collider->center.x + std::fabs(half.x), collider->center.y + std::fabs(half.y),
              collider->center.z + std::fabs(half.z)};
      // Take a box of size 1 at the world origin, scaled by 2, and a ray from z = -5 along +z.
      // Locally it starts at -2.5 with direction 0.5, so t = 2 / 0.5 = 4, the world distance.
      auto t = intersectBox(localOrigin, localDirection, lo, hi);
      if (!t || *t > maxDistance || (best && *t >= best->distance)) continue;
      best = RaycastHit{collider, object.get(), ray.at(*t), *t};
    }
  }
  return best;
}

}  // namespace host
