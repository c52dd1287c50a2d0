#pragma once

#include "host/Camera.h"
#include "host/Component.h"
#include "host/Rect.h"
#include "host/Vector.h"

// Keeps the whole board, its frame and the tallest pieces in view of the four
// cameras for any window shape, as large as the view allows: each camera comes
// as close (or a flat view's size as small) as showing them all permits, and
// slides so that the board sits in the middle of the rectangle the game
// screen's layout (GameLayout) leaves it for a picture of its shape. The 3D
// views look down at 50 degrees on landscape screens and steeper on portrait
// ones (up to 58), where the board would otherwise fill only a band across the
// middle. Refitted when the screen's shape changes.
class BoardCameraFit : public host::ComponentOf<BoardCameraFit> {
 public:
  static constexpr std::string_view kKind = "BoardCameraFit";
  host::Camera* cameras[4] = {};  // 3D White, 3D Black, 2D White, 2D Black

  void start() override { fit(); }
  void lateUpdate() override { refitIfResized(); }
  void refitIfResized();
  void fit();
  // The board picture's width over its height in the 3D or the flat views, as fitted.
  float PictureAspect(bool threeD) const;

  // The 3D views' angle below the horizon for a screen of this shape, degrees.
  static float PitchFor(host::Vec2 screen);
  // Whether every point that must be seen lands inside `band`, in pixels of a
  // screen of `screen` pixels.
  static bool ShowsBoard(const host::Camera& camera, host::Vec2 screen, const host::Rect& band);

 private:
  static void fit(host::Camera& camera, host::Vec2 screen, const host::Rect& band);
  host::Vec2 fitted_{-1, -1};
  float aspects_[4] = {1, 1, 1, 1};
};
