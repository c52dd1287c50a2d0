/*
 * Turns the stored fraction into the slider's percent and back: start() loads it, then each drawn
 * pass writes the slider's value to the settings and the host.
 */
#include "AudioState.h"

#include <cmath>

#include "GUIHelper.h"
#include "host/Host.h"

float AudioState::storedVolume(host::Host& h) {
  float stored = h.settings().getFloat("AudioVolume", 1);
  // A damaged store may hold anything.
  return std::isfinite(stored) ? std::fmin(std::fmax(stored, 0.0f), 1.0f) : 1;
}

void AudioState::applyStoredVolume(host::Host& h) { h.setVolume(storedVolume(h)); }

void AudioState::start() { musicVolume = storedVolume(host()) * 100; }

void AudioState::drawMenu() {
  const host::Vec2 at = beginMenu();
  host().gui().box(GUIHelper::screenRect(at.x + 0.525f, at.y, 0.4f, 0.45f), "Audio Menu");
  musicVolume = GUIHelper::sliderHelper(at.x + 0.575f, at.y + 0.1f, 0.25f, 0.1f, "Volume: ", musicVolume, 0, 100);
  // The slider works in percent, so 75 is stored and applied as 0.75.
  host().settings().setFloat("AudioVolume", musicVolume * 0.01f);
  host().setVolume(musicVolume * 0.01f);
}
