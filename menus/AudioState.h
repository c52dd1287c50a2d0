#pragma once

#include "BaseMenuState.h"

// The audio sub-screen: a volume slider in percent, stored as a fraction under
// "AudioVolume". It only stores the value; the game reads it where it plays sound.
class AudioState : public MenuStateOf<AudioState> {
 public:
  static constexpr std::string_view kKind = "AudioState";
  float musicVolume = 100;

  void start() override;
  void drawMenu() override;
};
