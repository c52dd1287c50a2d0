#include "BoardCameraFit.h"

#include <algorithm>
#include <array>
#include <limits>

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/Matrix.h"
#include "ScreenLayout.h"

namespace {
// The squares span 0.8 and the board's frame 0.9, with its top at y = -0.006;
// a strip of the frame is enough. The king's cross reaches about 0.115 above
// the squares, whose centres lie 0.35 from the middle.
constexpr float kFrameHalf = 0.42f;
constexpr float kFrameTop = -0.006f;
constexpr float kFrameBottom = -0.036f;
constexpr float kPieceTop = 0.115f;
constexpr float kCentreHalf = 0.35f;
constexpr float kMargin = 0.01f;     // of the screen, on every side
constexpr float kFieldOfView = 30;   // degrees, vertical: narrow, so that far squares are not much smaller than near ones
constexpr float kLandscapePitch = 50, kPortraitPitch = 58;
// Of the height, kept clear at the top for the status line and the buttons
// (Menu, Undo, Hint) on tall screens; of the width, on each side on wide
// screens, where they stand beside the board.
constexpr float kStatusLine = 0.14f;
constexpr float kSideColumn = 0.2f;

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

struct Extent {
  float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
  float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
  bool behind = false;
};

// Where the points land on the screen, from one view-projection matrix.
Extent Project(const host::Camera& camera, host::Vec2 screen) {
  float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  host::Mat4 view = camera.viewMatrix();
  host::Mat4 clip = camera.projectionMatrix(aspect) * view;
  Extent e;
  for (const host::Vec3& p : MustShow()) {
    if (view.transformPoint(p).z <= camera.nearClip) e.behind = true;
    host::Vec3 ndc = clip.transformPoint(p);
    float x = (ndc.x + 1) * 0.5f * screen.x, y = (1 - ndc.y) * 0.5f * screen.y;
    e.left = std::min(e.left, x);
    e.right = std::max(e.right, x);
    e.top = std::min(e.top, y);
    e.bottom = std::max(e.bottom, y);
  }
  return e;
}

// The part of the screen the board may use: left, top, right, bottom in pixels.
std::array<float, 4> Band(host::Vec2 screen) {
  if (IsWideScreen(screen.x, screen.y)) {
    return {kSideColumn * screen.x, kMargin * screen.y, (1 - kSideColumn) * screen.x, (1 - kMargin) * screen.y};
  }
  return {kMargin * screen.x, kStatusLine * screen.y, (1 - kMargin) * screen.x, (1 - kMargin) * screen.y};
}
}  // namespace

float BoardCameraFit::PitchFor(host::Vec2 screen) {
  float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  // Landscape from 1.2 on; the tallest phones (about 0.46) at the steepest.
  float t = std::clamp((1.2f - aspect) / (1.2f - 0.5f), 0.0f, 1.0f);
  return kLandscapePitch + (kPortraitPitch - kLandscapePitch) * t;
}

bool BoardCameraFit::ShowsBoard(const host::Camera& camera, host::Vec2 screen) {
  Extent e = Project(camera, screen);
  auto band = Band(screen);
  const float slack = 0.5f;  // pixels: what the halving leaves
  return !e.behind && e.left >= band[0] - slack && e.right <= band[2] + slack && e.top >= band[1] - slack &&
         e.bottom <= band[3] + slack;
}

void BoardCameraFit::lateUpdate() {
  host::Vec2 screen{static_cast<float>(host().screenWidth()), static_cast<float>(host().screenHeight())};
  if (screen.x != fitted_.x || screen.y != fitted_.y) fit();
}

void BoardCameraFit::fit() {
  host::Vec2 screen{static_cast<float>(host().screenWidth()), static_cast<float>(host().screenHeight())};
  if (screen.x <= 0 || screen.y <= 0) return;
  fitted_ = screen;
  auto band = Band(screen);
  const float bandMiddle = (band[1] + band[3]) / 2;
  for (host::Camera* camera : cameras) {
    if (camera == nullptr) continue;
    // A flat view widens; a 3D view keeps its angle and steps back along its line
    // of sight to the board's middle (a wider angle would distort the near pieces).
    // Either way more is seen the larger the value, so halving finds the smallest
    // that fits; at each, the view slides along its own up direction until the
    // board's picture is centred in the band.
    host::GameObject& object = camera->gameObject();
    if (!camera->orthographic) {
      camera->fieldOfView = kFieldOfView;
      object.localEulerAngles.x = PitchFor(screen);
    }
    host::Mat4 turn = host::Mat4::rotationEuler(object.localEulerAngles);
    host::Vec3 back = turn.transformDirection({0, 0, -1}), up = turn.transformDirection({0, 1, 0});
    auto place = [&](float value, float lift) {
      if (camera->orthographic) {
        camera->orthographicSize = value;
        object.localPosition = {up.x * lift, 1.0f + up.y * lift, up.z * lift};
      } else {
        object.localPosition = back * value + up * lift;
      }
    };
    auto centre = [&](float value) {
      // The picture moves down as the view rises.
      float low = -value, high = value;
      for (int i = 0; i < 20; ++i) {
        float lift = (low + high) / 2;
        place(value, lift);
        Extent e = Project(*camera, screen);
        if ((e.top + e.bottom) / 2 < bandMiddle) {
          low = lift;
        } else {
          high = lift;
        }
      }
      return (low + high) / 2;
    };
    float low = camera->orthographic ? 0.05f : 0.2f, high = camera->orthographic ? 5.0f : 20.0f;
    for (int i = 0; i < 24; ++i) {
      float value = (low + high) / 2;
      place(value, centre(value));
      if (ShowsBoard(*camera, screen)) {
        high = value;
      } else {
        low = value;
      }
    }
    place(high, centre(high));
  }
}
