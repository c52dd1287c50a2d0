#include "BoardCameraFit.h"

#include <algorithm>
#include <cmath>

#include "host/Host.h"

namespace {
constexpr float kFlatHalfHeight = 0.5f;  // the board with its frame and room for the status line
constexpr float kFieldOfView = 55;       // degrees, vertical, on a landscape screen
constexpr float kPi = 3.14159265f;
}  // namespace

void BoardCameraFit::fit() {
  float w = static_cast<float>(host().screenWidth()), h = static_cast<float>(host().screenHeight());
  if (w <= 0 || h <= 0) return;
  float aspect = w / h;
  // The flat view must show kFlatHalfHeight on each side in both directions.
  float flatSize = kFlatHalfHeight * std::max(1.0f, 1.0f / aspect);
  // The 3D view keeps its horizontal angle of a 4:3 screen on narrower ones.
  float halfH = std::atan(std::tan(kFieldOfView * kPi / 360) * (4.0f / 3.0f));
  float fov = aspect >= 4.0f / 3.0f ? kFieldOfView : 2 * std::atan(std::tan(halfH) / aspect) * 180 / kPi;
  for (int i = 0; i < 4; ++i) {
    if (cameras[i] == nullptr) continue;
    if (i < 2) {
      cameras[i]->fieldOfView = std::min(fov, 110.0f);
    } else {
      cameras[i]->orthographicSize = flatSize;
    }
  }
}
