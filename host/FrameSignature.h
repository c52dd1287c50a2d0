#pragma once

#include <cstdint>

#include "host/RenderFrame.h"
#include "host/Vector.h"
#include "host/gui/GuiDrawList.h"

namespace host {

// A hash of everything that decides a frame's pixels: the scene's camera, light
// and draws (meshes and textures by id and version, materials by value), the
// GUI's commands and texts, the screen's size and the quality level. Two frames
// with the same signature look the same, so the second need not be drawn.
std::uint64_t FrameSignature(const RenderFrame& frame, const GuiDrawList& gui, Vec2 screen, int qualityLevel);

}  // namespace host
