#pragma once

#include <string>

#include "host/Camera.h"
#include "host/Physics.h"
#include "host/Scene.h"

namespace host::testing {

// The game's board: 64 square colliders on layer 8 named by board index
// (column + row x 8, row 0 the far rank from White), 0.1 apart around the origin,
// and its four cameras.
inline Vec3 squareCentre(int index) {
  int column = index % 8, row = index / 8;
  return {static_cast<float>(column) * 0.1f - 0.35f, 0, 0.35f - static_cast<float>(row) * 0.1f};
}

inline void buildBoard(Scene& scene) {
  for (int i = 0; i < 64; ++i) {
    GameObject& square = scene.createObject(std::to_string(i));
    square.layer = 8;
    square.localPosition = squareCentre(i);
    auto& collider = square.addComponent<BoxCollider>();
    collider.size = {0.1f, 0.01f, 0.1f};
    collider.index = i;
  }
}

inline Camera& addCamera(Scene& scene, const std::string& name, Vec3 position, Vec3 euler, bool orthographic) {
  GameObject& object = scene.createObject(name);
  object.localPosition = position;
  object.localEulerAngles = euler;
  Camera& camera = object.addComponent<Camera>();
  camera.orthographic = orthographic;
  camera.orthographicSize = 0.4f;  // the board's height fills the screen's
  camera.fieldOfView = 60;
  object.setActive(false);
  return camera;
}

struct BoardCameras {
  Camera* white3d;
  Camera* black3d;
  Camera* white2d;
  Camera* black2d;
};

inline BoardCameras addBoardCameras(Scene& scene) {
  // 47.5 degrees about x tilts the view down onto the board from White's side.
  return {&addCamera(scene, "Camera3dWhite", {0, 0.6f, -0.55f}, {47.5f, 0, 0}, false),
          &addCamera(scene, "Camera3dBlack", {0, 0.6f, 0.55f}, {47.5f, 180, 0}, false),
          &addCamera(scene, "Camera2dWhite", {0, 1, 0}, {90, 0, 0}, true),
          &addCamera(scene, "Camera2dBlack", {0, 1, 0}, {90, 180, 0}, true)};
}

}  // namespace host::testing
