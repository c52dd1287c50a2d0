#pragma once

#include "host/Color.h"
#include "host/Component.h"
#include "host/Matrix.h"
#include "host/Ray.h"

namespace host {

// A view of the scene from its object, looking along the object's +z. The
// enabled camera on an active object with the highest depth draws the frame.
class Camera : public ComponentOf<Camera> {
 public:
  static constexpr std::string_view kKind = "Camera";

  bool orthographic = false;
  float fieldOfView = 60;      // vertical, degrees (perspective)
  float orthographicSize = 1;  // half the visible height, world units (orthographic)
  float nearClip = 0.01f;
  float farClip = 100;
  int depth = 0;
  Color background = Color::rgb(0x202830);

  Mat4 viewMatrix() const;
  Mat4 projectionMatrix(float aspect) const;
  // The ray from the camera through a screen point (pixels, origin top left).
  Ray screenPointToRay(Vec2 screenPoint, Vec2 screenSize) const;
  // Where a world point lands on the screen (pixels, origin top left).
  Vec2 worldToScreenPoint(Vec3 world, Vec2 screenSize) const;
};

}  // namespace host
