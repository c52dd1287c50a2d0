/*
 * Holds the volume as a percentage on the screen and as a fraction in the settings. start loads
 * it; each drawMenu pass lets two buttons and a slider change it, then stores it and sets it on
 * the host.
 */
#include "AudioState.h"

#include <cmath>

#include "GUIHelper.h"
#include "MenuLayout.h"
#include "host/Host.h"

float AudioState::storedVolume(host::Host& h) {
  float stored = h.settings().getFloat("AudioVolume", 1);
  // A damaged store may hold anything.
  return std::isfinite(stored) ? std::fmin(std::fmax(stored, 0.0f), 1.0f) : 1;
}

void AudioState::applyStoredVolume(host::Host& h) { h.setVolume(storedVolume(h)); }

void AudioState::start() { musicVolume = storedVolume(host()) * 100; }

void AudioState::drawMenu() {
  const MenuLayout layout = MenuLayout::Current();
  const host::Rect panel = layout.besidePanel(beginMenu(), 2);
  host::Gui& gui = host().gui();
  gui.box(GUIHelper::screenRect(panel), "Audio Menu");
  const std::string shown = GUIHelper::percentLabel("Volume: ", musicVolume);
  gui.label(GUIHelper::screenRect(layout.row(panel, 0)), shown);
  // The slider between a step down and a step up: the keyboard and a screen reader have no slider to drag.
  const host::Rect r = layout.row(panel, 1);
  // Takes what follows the first space; with no space, npos + 1 wraps to 0 and the whole label is
  // used.
  const std::string now = shown.substr(shown.find(' ') + 1);
  constexpr float kStep = 10;
  if (addButton(GUIHelper::screenRect(r.x, r.y, r.width * 0.2f, r.height), "-", "Lower Volume, now " + now)) {
    // Held at the end of the range: from 5, a step down gives 0, not -5.
    musicVolume = std::fmax(musicVolume - kStep, 0.0f);
  }
  musicVolume = gui.horizontalSlider(GUIHelper::screenRect(r.x + r.width * 0.25f, r.y, r.width * 0.5f, r.height),
                                     musicVolume, 0, 100);
  if (addButton(GUIHelper::screenRect(r.x + r.width * 0.8f, r.y, r.width * 0.2f, r.height), "+",
                "Raise Volume, now " + now)) {
    musicVolume = std::fmin(musicVolume + kStep, 100.0f);
  }
  // Written on each pass, changed or not; 70 is stored as 0.7.
  host().settings().setFloat("AudioVolume", musicVolume * 0.01f);
  host().setVolume(musicVolume * 0.01f);
}
