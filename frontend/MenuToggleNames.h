#pragma once

#include <string>
#include <string_view>

struct GameSceneContent;

// What a screen reader hears for the in-game menu's toggles: the setting and its
// value ("Players: 1", "View: 2D"), where the labels mix the two ("1 Player" is
// the state, "3D Mode" what a press turns on). Empty for a label it does not know.
std::string SpokenToggle(std::string_view label);

// Names each toggle's button from its label's current text; each frame, after the labels change.
void NameMenuToggles(const GameSceneContent& scene);
