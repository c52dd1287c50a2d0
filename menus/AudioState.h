#pragma once

#include "BaseMenuState.h"

namespace host {
class Host;
}

// The audio sub-screen: a volume slider in percent, stored as a fraction under
// "AudioVolume" and set as the host's volume, so every sound of the game plays at it.
class AudioState : public MenuStateOf<AudioState> {
 public:
  static constexpr std::string_view kKind = "AudioState";
  float musicVolume = 100;

  void start() override;
  void drawMenu() override;

  // The stored volume, 0 to 1 (full when absent or damaged).
  static float storedVolume(host::Host& h);
  // Sets the host's volume to the stored one; a scene that plays sounds calls it when built.
  static void applyStoredVolume(host::Host& h);
};
