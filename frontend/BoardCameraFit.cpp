#include "BoardCameraFit.h"

#include <algorithm>
#include <array>
#include <limits>

#include "GameLayout.h"
#include "host/GameObject.h"
#include "host/Host.h"
#include "host/Matrix.h"

namespace {
// The squares span 0.8 and the board's frame 0.9, with its top at y = -0.006;
// a strip of the frame is enough. The king's cross reaches about 0.115 above
// the squares, whose centres lie 0.35 from the middle.
constexpr float kFrameHalf = 0.42f;
constexpr float kFrameTop = -0.006f;
constexpr float kFrameBottom = -0.036f;
constexpr float kPieceTop = 0.115f;
constexpr float kCentreHalf = 0.35f;
constexpr float kFieldOfView =
    30;  // degrees, vertical: narrow, so that far squares are not much smaller than near ones
constexpr float kLandscapePitch = 50, kPortraitPitch = 58;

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

float AspectOf(const Extent& e) {
  float h = e.bottom - e.top;
  return h > 0 && e.right > e.left ? (e.right - e.left) / h : 1;
}
}  // namespace

float BoardCameraFit::PitchFor(host::Vec2 screen) {
  float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  // Landscape from 1.2 on; the tallest phones (about 0.46) at the steepest.
  float t = std::clamp((1.2f - aspect) / (1.2f - 0.5f), 0.0f, 1.0f);
  return kLandscapePitch + (kPortraitPitch - kLandscapePitch) * t;
}

bool BoardCameraFit::ShowsBoard(const host::Camera& camera, host::Vec2 screen, const host::Rect& band) {
  Extent e = Project(camera, screen);
  const float slack = 0.5f;  // pixels: what the halving leaves
  return !e.behind && e.left >= band.x - slack && e.right <= band.x + band.width + slack && e.top >= band.y - slack &&
         e.bottom <= band.y + band.height + slack;
}

float BoardCameraFit::PictureAspect(bool threeD) const { return aspects_[threeD ? 0 : 2]; }

void BoardCameraFit::refitIfResized() {
  host::Vec2 screen{static_cast<float>(host().screenWidth()), static_cast<float>(host().screenHeight())};
  if (screen.x != fitted_.x || screen.y != fitted_.y) fit();
}

void BoardCameraFit::fit() {
  host::Vec2 screen{static_cast<float>(host().screenWidth()), static_cast<float>(host().screenHeight())};
  if (screen.x <= 0 || screen.y <= 0) return;
  fitted_ = screen;
  for (std::size_t i = 0; i < 4; ++i) {
    if (cameras[i] == nullptr) continue;
    // The layout leaves the board a rectangle of the picture's shape, which
    // is known only once fitted (and a perspective view changes it a little
    // with its distance): two passes after a first guess settle it.
    aspects_[i] = 1;
    for (int pass = 0; pass < 3; ++pass) {
      fit(*cameras[i], screen, LayOutGameScreen(screen.x, screen.y, aspects_[i]).board);
      aspects_[i] = AspectOf(Project(*cameras[i], screen));
    }
  }
}

void BoardCameraFit::fit(host::Camera& camera, host::Vec2 screen, const host::Rect& band) {
  const float bandMiddle = band.y + band.height / 2;
  // A flat view widens; a 3D view keeps its angle and steps back along its line
  // of sight to the board's middle (a wider angle would distort the near pieces).
  // Either way more is seen the larger the value, so halving finds the smallest
  // that fits; at each, the view slides along its own up and side directions
  // until the board's picture is centred in the band.
  host::GameObject& object = camera.gameObject();
  if (!camera.orthographic) {
    camera.fieldOfView = kFieldOfView;
    object.localEulerAngles.x = PitchFor(screen);
  }
  host::Mat4 turn = host::Mat4::rotationEuler(object.localEulerAngles);
  host::Vec3 back = turn.transformDirection({0, 0, -1}), up = turn.transformDirection({0, 1, 0}),
             side = turn.transformDirection({1, 0, 0});
  auto place = [&](float value, float lift, float shift) {
    host::Vec3 offset = up * lift + side * shift;
    if (camera.orthographic) {
      camera.orthographicSize = value;
      object.localPosition = {offset.x, 1.0f + offset.y, offset.z};
    } else {
      object.localPosition = back * value + offset;
    }
  };
  // A slide along the view's up (side) direction moves the picture only up or
  // down (left or right): each is found on its own by halving.
  auto middle = [&](bool across) {
    Extent e = Project(camera, screen);
    return across ? (e.left + e.right) / 2 : (e.top + e.bottom) / 2;
  };
  auto centre = [&](float value) {
    float lift = 0, shift = 0;
    for (bool across : {false, true}) {
      float target = across ? band.x + band.width / 2 : bandMiddle;
      float& moved = across ? shift : lift;
      place(value, across ? lift : -value, across ? -value : 0);
      bool lowBelow = middle(across) < target;  // at the low end the picture lies before the target
      float low = -value, high = value;
      for (int i = 0; i < 20; ++i) {
        moved = (low + high) / 2;
        place(value, lift, shift);
        if ((middle(across) < target) == lowBelow) {
          low = moved;
        } else {
          high = moved;
        }
      }
      moved = (low + high) / 2;
    }
    place(value, lift, shift);
  };
  float low = camera.orthographic ? 0.05f : 0.2f, high = camera.orthographic ? 5.0f : 20.0f;
  for (int i = 0; i < 24; ++i) {
    float value = (low + high) / 2;
    centre(value);
    if (ShowsBoard(camera, screen, band)) {
      high = value;
    } else {
      low = value;
    }
  }
  centre(high);
}
