#include "BoardCameraFit.h"

#include <array>

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/Matrix.h"
#include "ScreenLayout.h"

namespace {
// The board's frame is 0.9 wide with its top at y = -0.006; the king's cross
// reaches about 0.105 above the squares, whose centres lie 0.35 from the middle.
constexpr float kFrameHalf = 0.45f;
constexpr float kFrameTop = -0.006f;
constexpr float kFrameBottom = -0.036f;
constexpr float kPieceTop = 0.105f;
constexpr float kCentreHalf = 0.35f;
constexpr float kMargin = 0.01f;     // of the screen, on every side
constexpr float kFieldOfView = 45;   // degrees, vertical, of the 3D views
constexpr host::Vec3 kAim{0, 0, 0};   // where the 3D views look: the board's middle
// Of the height, kept clear at the top for the status line and menu button
// unless they stand beside the board.
constexpr float kStatusLine = 0.08f;

std::array<host::Vec3, 16> MustShow() {
  std::array<host::Vec3, 16> points{};
  std::size_t n = 0;
  for (float x : {-1.0f, 1.0f}) {
    for (float z : {-1.0f, 1.0f}) {
      points[n++] = {x * kFrameHalf, kFrameTop, z * kFrameHalf};
      points[n++] = {x * kFrameHalf, kFrameBottom, z * kFrameHalf};
      points[n++] = {x * kCentreHalf, kPieceTop, z * kCentreHalf};
      points[n++] = {x * kFrameHalf, kPieceTop * 0.5f, z * kCentreHalf};
    }
  }
  return points;
}
}  // namespace

bool BoardCameraFit::ShowsBoard(const host::Camera& camera, host::Vec2 screen) {
  host::Mat4 view = camera.viewMatrix();
  float top = IsWideScreen(screen.x, screen.y) ? kMargin : kStatusLine;
  for (const host::Vec3& p : MustShow()) {
    if (view.transformPoint(p).z <= camera.nearClip) return false;  // behind the camera
    host::Vec2 s = camera.worldToScreenPoint(p, screen);
    if (s.x < kMargin * screen.x || s.x > (1 - kMargin) * screen.x) return false;
    if (s.y < top * screen.y || s.y > (1 - kMargin) * screen.y) return false;
  }
  return true;
}

void BoardCameraFit::fit() {
  float w = static_cast<float>(host().screenWidth()), h = static_cast<float>(host().screenHeight());
  if (w <= 0 || h <= 0) return;
  for (host::Camera* camera : cameras) {
    if (camera == nullptr) continue;
    // A flat view widens; a 3D view keeps its angle and steps back along its line
    // of sight to the board's middle (a wider angle would distort the near pieces).
    // Either way more is seen the larger the value, so halving finds the smallest that fits.
    host::GameObject& object = camera->gameObject();
    host::Vec3 back = host::Mat4::rotationEuler(object.localEulerAngles).transformPoint({0, 0, -1});
    if (!camera->orthographic) camera->fieldOfView = kFieldOfView;
    float low = camera->orthographic ? 0.05f : 0.2f, high = camera->orthographic ? 5.0f : 20.0f;
    auto apply = [&](float value) {
      if (camera->orthographic) {
        camera->orthographicSize = value;
      } else {
        object.localPosition = {kAim.x + back.x * value, kAim.y + back.y * value, kAim.z + back.z * value};
      }
    };
    for (int i = 0; i < 24; ++i) {
      float value = (low + high) / 2;
      apply(value);
      if (ShowsBoard(*camera, {w, h})) {
        high = value;
      } else {
        low = value;
      }
    }
    apply(high);
  }
}
