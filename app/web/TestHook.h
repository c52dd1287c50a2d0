#pragma once

#include <string>
#include <vector>

namespace host {
class Host;
}

// What the page's tests read through window.pocketTest(): the scene, the
// buttons' rectangles and labels and the squares' centres in CSS pixels (so a
// test taps where a player would), the pieces as drawn, the game's position,
// the texts drawn in the last frame and the frames run and drawn so far. JSON.
std::string TestState(host::Host& game, float pixelRatio, const std::vector<std::string>& drawnTexts);
