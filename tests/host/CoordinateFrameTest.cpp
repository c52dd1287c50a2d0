/*
 * Pins down the conventions that the scene's placement relies on: which way Euler angles turn, in
 * which order they apply, how large a sprite is in the world and what depth range the projections
 * give. A change of sign or order in the matrix code shows up here as a wrong direction.
 */
#include <gtest/gtest.h>

#include "host/Matrix.h"
#include "host/Sprite.h"

namespace host {
namespace {

// Compares with a tolerance, as sines and cosines in float do not give exact zeros and ones.
void expectNear(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-5) << what;
}

TEST(CoordinateFrame, EulerRotationsTurnTheWaysTheSceneExpects) {
  struct Case {
    const char* what;
    Vec3 euler;
    Vec3 in;
    Vec3 out;
  };
  const Case cases[] = {
      {"a sprite facing -z at (90,0,0) faces up", {90, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {"a mesh upright along +z at (270,0,0) stands along +y", {270, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {"+90 about y turns forward into right", {0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
      {"+90 about z turns right into up", {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
      {"x is applied before y", {90, 90, 0}, {0, 1, 0}, {1, 0, 0}},
      {"z is applied before x", {90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
      {"the Black 2D sprite is turned half about y", {90, -180, 0}, {0, 1, 0}, {0, 0, -1}},
  };
  // The order is z, then x, then y. For (90,90,0), x turns up into forward and y turns forward
  // into right, giving (1,0,0); with y first, up would stay up and end as (0,0,1).
  for (const Case& c : cases) expectNear(Mat4::rotationEuler(c.euler).transformDirection(c.in), c.out, c.what);
}

TEST(CoordinateFrame, InverseUndoesATransform) {
  // No scale factor may be zero, or the matrix would have no inverse.
  Mat4 m = Mat4::trs({0.3f, -2, 5}, {10, 20, 30}, {2, 0.5f, 3});
  Vec3 p{0.7f, 0.1f, -0.4f};
  expectNear(inverse(m).transformPoint(m.transformPoint(p)), p, "round trip");
}

TEST(CoordinateFrame, ASpriteAtThePiecesScaleFillsMostOfASquare) {
  Sprite sprite{"pawn", std::make_shared<Texture>("pawn", 256, 256)};
  // At the scale of 0.03 the sprite must be narrower than a square, which is 0.1 wide, but wider
  // than 0.06.
  float size = sprite.worldWidth() * 0.03f;
  EXPECT_GT(size, 0.06f);
  EXPECT_LT(size, 0.1f);
}

TEST(CoordinateFrame, ProjectionsMapTheNearAndFarPlanesToClipSpace) {
  for (const Mat4& projection : {Mat4::perspective(60, 1.5f, 0.1f, 50), Mat4::orthographic(2, 1.5f, 0.1f, 50)}) {
    EXPECT_NEAR(projection.transformPoint({0, 0, 0.1f}).z, -1, 1e-4);
    EXPECT_NEAR(projection.transformPoint({0, 0, 50}).z, 1, 1e-4);
  }
  // Perspective: the top of the field of view reaches the top of the screen.
  float tan30 = 0.57735f;
  EXPECT_NEAR(Mat4::perspective(60, 1.5f, 0.1f, 50).transformPoint({0, tan30 * 10, 10}).y, 1, 1e-4);
}

}  // namespace
}  // namespace host
