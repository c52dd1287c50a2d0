#pragma once

#include "host/Scene.h"

enum class DemoView { White3d, Black3d, White2d, Black2d };

// The host demo's scene: a board of 64 pickable squares, 32 pieces (turned
// meshes in 3D, flat sprites in 2D), the four cameras of which `view` is
// active, a marker on the square under the pointer and a GUI panel.
void buildDemoScene(host::Scene& scene, DemoView view);
