#pragma once

#include "ChessScenes.h"

// The main menu's two links as the build fixes them (POCKET_FOLLOW_LINK and
// POCKET_MORE_GAMES_LINK in app/CMakeLists.txt).
inline ChessLinks BuiltMenuLinks() { return {POCKET_FOLLOW_LINK, POCKET_MORE_GAMES_LINK}; }
