#pragma once

#include "host/Color.h"
#include "host/Vector.h"
#include "host/gui/GuiDrawList.h"

namespace host {

// How far a new screen has come in, `seconds` after its first frame: its GUI
// rises the last `rise` pixels into place while a cover of the background's
// colour over the whole screen fades out, both easing out over
// design::motion::kScreenIn. Then nothing moves: `done`.
struct ScreenEntrance {
  float rise = 0;
  float cover = 0;  // the cover's opacity, 0 to 1
  bool done = true;
};
ScreenEntrance EntranceAt(double seconds, Vec2 screen);

// Moves what the GUI drew by the entrance's rise and lays the cover over it.
void ApplyEntrance(GuiDrawList& list, const ScreenEntrance& entrance, Vec2 screen, Color background);

}  // namespace host
