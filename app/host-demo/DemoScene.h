#pragma once

#include "host/Scene.h"

// The host demo's scene: a board of 64 pickable squares, 32 turned pieces, a
// flat sprite, a marker on the square under the pointer and a GUI panel.
void buildDemoScene(host::Scene& scene);
