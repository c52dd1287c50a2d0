#include "AudioState.h"

#include <cmath>

#include "GUIHelper.h"
#include "MenuConstants.h"
#include "host/Host.h"

float AudioState::storedVolume(host::Host& h) {
  float stored = h.settings().getFloat("AudioVolume", 1);
  // A damaged store may hold anything.
  return std::isfinite(stored) ? std::fmin(std::fmax(stored, 0.0f), 1.0f) : 1;
}

void AudioState::applyStoredVolume(host::Host& h) { h.setVolume(storedVolume(h)); }

void AudioState::start() { musicVolume = storedVolume(host()) * 100; }

void AudioState::drawMenu() {
  host::Vec3 p = beginDrawing();
  float px = p.x + MenuConstants::OFFSET_X, py = p.y + MenuConstants::OFFSET_Y;
  host().gui().box(GUIHelper::screenRect(px + 0.525f, py, 0.4f, 0.45f), "Audio Menu");
  musicVolume = GUIHelper::sliderHelper(px + 0.575f, py + 0.1f, 0.25f, 0.1f, "Volume: ", musicVolume, 0, 100);
  host().settings().setFloat("AudioVolume", musicVolume * 0.01f);
  host().setVolume(musicVolume * 0.01f);
}
