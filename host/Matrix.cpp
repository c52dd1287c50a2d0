/*
 * Builds the column-major matrices that place objects and project the view, and applies,
 * multiplies and inverts them. The builders start from the identity and overwrite only the cells
 * they need. Since vectors are columns, the rightmost factor of a product acts first, which fixes
 * the order of the factors in rotationEuler() and trs().
 */
#include "host/Matrix.h"

#include <cmath>
#include <numbers>

namespace host {

namespace {
float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
}  // namespace

Mat4 Mat4::translation(Vec3 t) {
  Mat4 r;
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  return r;
}

Mat4 Mat4::scaling(Vec3 s) {
  Mat4 r;
  r.m[0][0] = s.x;
  r.m[1][1] = s.y;
  r.m[2][2] = s.z;
  return r;
}

Mat4 Mat4::rotationEuler(Vec3 degrees) {
  // Each axis rotation has the usual matrix; in a left-handed frame it turns
  // clockwise when seen from the positive end of its axis, so +90 about x
  // turns +y into +z and a sprite facing -z ends up facing +y (flat, face up).
  float cx = std::cos(radians(degrees.x)), sx = std::sin(radians(degrees.x));
  float cy = std::cos(radians(degrees.y)), sy = std::sin(radians(degrees.y));
  float cz = std::cos(radians(degrees.z)), sz = std::sin(radians(degrees.z));
  Mat4 rx, ry, rz;
  rx.m[1][1] = cx;
  rx.m[1][2] = sx;
  rx.m[2][1] = -sx;
  rx.m[2][2] = cx;
  ry.m[0][0] = cy;
  ry.m[0][2] = -sy;
  ry.m[2][0] = sy;
  ry.m[2][2] = cy;
  rz.m[0][0] = cz;
  rz.m[0][1] = sz;
  rz.m[1][0] = -sz;
  rz.m[1][1] = cz;
  return ry * rx * rz;
}

Mat4 Mat4::trs(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
  // Scaling acts first, so it leaves the position alone: position (5, 0, 0) with scale 2 takes the
  // point (1, 0, 0) to (7, 0, 0).
  return translation(position) * rotationEuler(eulerDegrees) * scaling(scale);
}

Mat4 Mat4::perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
  float f = 1.0f / std::tan(radians(verticalFovDegrees) / 2);
  Mat4 r;
  r.m[0][0] = f / aspect;
  r.m[1][1] = f;
  r.m[2][2] = (farPlane + nearPlane) / (farPlane - nearPlane);
  // Copies view depth into w, so the later divide shrinks far things. Depth lands in -1..1: with
  // planes at 1 and 3, z = 1 gives (2 - 3) / 1 = -1 and z = 3 gives (6 - 3) / 3 = 1.
  r.m[2][3] = 1;
  r.m[3][2] = -2 * farPlane * nearPlane / (farPlane - nearPlane);
  // The identity left a 1 here, which would be added to the depth in w.
  r.m[3][3] = 0;
  return r;
}

Mat4 Mat4::orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
  Mat4 r;
  r.m[0][0] = 1.0f / (halfHeight * aspect);
  r.m[1][1] = 1.0f / halfHeight;
  r.m[2][2] = 2.0f / (farPlane - nearPlane);
  r.m[3][2] = -(farPlane + nearPlane) / (farPlane - nearPlane);
  return r;
}

Vec4 Mat4::transform(Vec4 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0] * v.w,
          m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1] * v.w,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2] * v.w,
          m[0][3] * v.x + m[1][3] * v.y + m[2][3] * v.z + m[3][3] * v.w};
}

Vec3 Mat4::transformPoint(Vec3 p) const {
  Vec4 r = transform({p.x, p.y, p.z, 1});
  // A point with w = 0 has no finite image; it is returned undivided.
  float w = r.w != 0 ? r.w : 1;
  return {r.x / w, r.y / w, r.z / w};
}

Vec3 Mat4::transformDirection(Vec3 d) const {
  Vec4 r = transform({d.x, d.y, d.z, 0});
  return {r.x, r.y, r.z};
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.m[k][row] * b.m[c][k];
      r.m[c][row] = sum;
    }
  }
  return r;
}

Mat4 inverse(const Mat4& a) {
  // Gauss-Jordan elimination with partial pivoting on a row-major copy.
  double w[4][8];
  for (int row = 0; row < 4; ++row) {
    for (int c = 0; c < 4; ++c) {
      w[row][c] = a.m[c][row];
      w[row][c + 4] = row == c ? 1 : 0;
    }
  }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int row = col + 1; row < 4; ++row) {
      // Taking the largest entry as pivot limits rounding error and copes with a zero on the
      // diagonal when a lower row can replace it.
      if (std::fabs(w[row][col]) > std::fabs(w[pivot][col])) pivot = row;
    }
    if (std::fabs(w[pivot][col]) < 1e-12) return Mat4::identity();
    if (pivot != col) {
      for (int k = 0; k < 8; ++k) std::swap(w[pivot][k], w[col][k]);
    }
    double scale = 1.0 / w[col][col];
    for (int k = 0; k < 8; ++k) w[col][k] *= scale;
    for (int row = 0; row < 4; ++row) {
      // Clearing the rows above the pivot as well as below turns the left half into the identity,
      // so no back substitution is needed.
      if (row == col) continue;
      double factor = w[row][col];
      for (int k = 0; k < 8; ++k) w[row][k] -= factor * w[col][k];
    }
  }
  Mat4 r;
  for (int row = 0; row < 4; ++row) {
    // The right half now holds the inverse; swapping the indices returns it to column-major.
    for (int c = 0; c < 4; ++c) r.m[c][row] = static_cast<float>(w[row][c + 4]);
  }
  return r;
}

}  // namespace host
