#pragma once

#include "host/Camera.h"
#include "host/Component.h"
#include "host/Vector.h"

// Keeps the whole board, its frame and the tallest pieces in view of the four
// cameras for any window shape, as large as the view allows: each camera comes
// as close (or a flat view's size as small) as showing them all permits, and
// slides up or down so that the board sits in the middle of the part of the
// screen it may use, below the status line (or beside it on a wide screen),
// with a small margin. The 3D views look down at 50 degrees on landscape
// screens and steeper on portrait ones (up to 58), where the board would
// otherwise fill only a band across the middle. Refitted when the screen's
// shape changes.
class BoardCameraFit : public host::ComponentOf<BoardCameraFit> {
 public:
  static constexpr std::string_view kKind = "BoardCameraFit";
  host::Camera* cameras[4] = {};  // 3D White, 3D Black, 2D White, 2D Black

  void start() override { fit(); }
  void lateUpdate() override;
  void fit();

  // The 3D views' angle below the horizon for a screen of this shape, degrees.
  static float PitchFor(host::Vec2 screen);
  // Whether every point that must be seen lands inside the part of a screen of
  // `screen` pixels that the board may use.
  static bool ShowsBoard(const host::Camera& camera, host::Vec2 screen);

 private:
  host::Vec2 fitted_{-1, -1};
};
