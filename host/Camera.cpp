/*
 * Turns a camera's placement and lens settings into matrices, and uses them to convert between
 * screen pixels and world space. Both conversions combine the same projection and view, so picking
 * agrees with drawing as long as callers pass the real screen size.
 */
#include "host/Camera.h"

#include "host/GameObject.h"

namespace host {

Mat4 Camera::viewMatrix() const {
  // The camera's own scale must not shrink the world.
  const GameObject& object = gameObject();
  Mat4 world = Mat4::translation(object.worldPosition());
  Mat4 rotation = Mat4::identity();
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    // Walks from the object up to its root, putting each parent's rotation in front, so the
    // outermost one applies last.
    rotation = Mat4::rotationEuler(o->localEulerAngles) * rotation;
  }
  return inverse(world * rotation);
}

Mat4 Camera::projectionMatrix(float aspect) const {
  return orthographic ? Mat4::orthographic(orthographicSize, aspect, nearClip, farClip)
                      : Mat4::perspective(fieldOfView, aspect, nearClip, farClip);
}

Ray Camera::screenPointToRay(Vec2 screenPoint, Vec2 screenSize) const {
  float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
  // Maps pixels to -1..1 and flips y: on an 800x600 screen (0, 0) gives (-1, 1) and (400, 300)
  // gives (0, 0). A zero size falls back to the centre.
  float ndcX = screenSize.x > 0 ? 2 * screenPoint.x / screenSize.x - 1 : 0;
  float ndcY = screenSize.y > 0 ? 1 - 2 * screenPoint.y / screenSize.y : 0;
  Mat4 unproject = inverse(projectionMatrix(aspect) * viewMatrix());
  Vec3 nearPoint = unproject.transformPoint({ndcX, ndcY, -1});
  Vec3 farPoint = unproject.transformPoint({ndcX, ndcY, 1});
  // The ray starts on the near plane, not at the camera's position.
  return {nearPoint, normalized(farPoint - nearPoint)};
}

Vec2 Camera::worldToScreenPoint(Vec3 world, Vec2 screenSize) const {
  float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
  Vec3 ndc = (projectionMatrix(aspect) * viewMatrix()).transformPoint(world);
  return {(ndc.x + 1) * 0.5f * screenSize.x, (1 - ndc.y) * 0.5f * screenSize.y};
}

}  // namespace host
