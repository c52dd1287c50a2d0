/*
 * Turns the in-game menu's visible labels into setting-and-value names for screen readers and
 * writes them to the buttons that hold those labels. The label text is the sole source, so a
 * reworded label must be changed here too.
 */
#include "MenuToggleNames.h"

#include "GameSceneContent.h"

std::string SpokenToggle(std::string_view label) {
  if (label == "Easy Mode") return "Difficulty: Easy";
  if (label == "Hard Mode") return "Difficulty: Hard";
  if (label.starts_with("Level ")) return "Difficulty: " + std::string(label);
  if (label == "1 Player") return "Players: 1";
  if (label == "2 Players") return "Players: 2";
  // The camera's label names the view a press changes to.
  if (label == "3D Mode") return "View: 2D";
  if (label == "2D Mode") return "View: 3D";
  if (label == "Sound On") return "Sound: On";
  if (label == "Sound Off") return "Sound: Off";
  return {};
}

void NameMenuToggles(const GameSceneContent& scene) {
  for (host::TextWidget* label : {scene.DifficultyText, scene.PlayerText, scene.CameraText, scene.SoundText}) {
    if (label == nullptr || label->gameObject().parent() == nullptr) continue;
    auto* button = label->gameObject().parent()->getComponent<host::ButtonWidget>();
    // An unknown label gives an empty name, which replaces the one set before.
    if (button != nullptr) button->accessibleName = SpokenToggle(label->text);
  }
}
