#pragma once

#include "host/Vector.h"

namespace host {

// A 4x4 matrix, column-major (m[column][row]) as GL expects, acting on column vectors.
struct Mat4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Mat4 identity() { return {}; }
  static Mat4 translation(Vec3 t);
  static Mat4 scaling(Vec3 s);
  // Euler angles in degrees, applied about z first, then x, then y.
  static Mat4 rotationEuler(Vec3 degrees);
  static Mat4 trs(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
  // Left-handed view space (the camera looks along +z) to GL clip space.
  static Mat4 perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
  static Mat4 orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);

  const float* data() const { return &m[0][0]; }
  Vec3 transformPoint(Vec3 p) const;      // w = 1, with the perspective divide
  Vec3 transformDirection(Vec3 d) const;  // w = 0
  Vec4 transform(Vec4 v) const;
};

Mat4 operator*(const Mat4& a, const Mat4& b);
// General inverse; a singular matrix gives the identity (a scale of 0 cannot be picked anyway).
Mat4 inverse(const Mat4& a);

}  // namespace host
