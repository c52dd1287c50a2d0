#pragma once

#include "host/Camera.h"
#include "host/Component.h"

// Keeps the whole board in view of the four cameras for any window shape:
// a narrow (portrait) screen widens the view instead of cutting the board's sides.
class BoardCameraFit : public host::ComponentOf<BoardCameraFit> {
 public:
  static constexpr std::string_view kKind = "BoardCameraFit";
  host::Camera* cameras[4] = {};  // 3D White, 3D Black, 2D White, 2D Black

  void start() override { fit(); }
  void lateUpdate() override { fit(); }
  void fit();
};
