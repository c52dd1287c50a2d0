#pragma once

#include "host/Camera.h"
#include "host/Component.h"
#include "host/Vector.h"

// Keeps the whole board, its frame and the tallest pieces in view of the four
// cameras for any window shape: each camera's view angle (or flat size) is the
// narrowest that shows them all, below the status line (or beside it on a
// wide screen), with a small margin.
class BoardCameraFit : public host::ComponentOf<BoardCameraFit> {
 public:
  static constexpr std::string_view kKind = "BoardCameraFit";
  host::Camera* cameras[4] = {};  // 3D White, 3D Black, 2D White, 2D Black

  void start() override { fit(); }
  void lateUpdate() override { fit(); }
  void fit();

  // Whether every point that must be seen lands inside the part of a screen of
  // `screen` pixels that the board may use.
  static bool ShowsBoard(const host::Camera& camera, host::Vec2 screen);
};
