#pragma once

#include <vector>

#include "host/Color.h"
#include "host/Material.h"
#include "host/Matrix.h"
#include "host/Mesh.h"
#include "host/Sprite.h"

namespace host {

class GameObject;

// What the 3D part of a frame shows, gathered by the host after the frame's
// update. The pointers are valid until the frame has been rendered.
struct MeshDraw {
  const GameObject* object = nullptr;
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;  // nullptr: plain white, lit
  Mat4 world;
};

struct SpriteDraw {
  const GameObject* object = nullptr;
  const Sprite* sprite = nullptr;
  const Material* material = nullptr;
  Color color;
  Mat4 world;  // already scaled to the sprite's size in world units
};

struct RenderFrame {
  const GameObject* camera = nullptr;  // nullptr: no camera is active, only the GUI is drawn
  Mat4 view;
  Mat4 projection;
  Vec3 cameraPosition;  // world position of the camera, for highlights and rims
  Color clearColor = Color::black();
  // The way the light travels: from above and the side, so that a view from
  // either end of the board sees the same light.
  Vec3 lightDirection = normalized(Vec3{-0.5f, -1.0f, 0.0f});
  Color ambient{0.35f, 0.35f, 0.38f, 1};
  float shadowPlaneY = 0;  // the floor that contact shadows fall on
  std::vector<MeshDraw> meshes;
  std::vector<SpriteDraw> sprites;

  void clear() {  // keeps the memory
    camera = nullptr;
    meshes.clear();
    sprites.clear();
  }
};

}  // namespace host
